/*
 * Each test gets its own scratch program folder and a fresh test database with schema and demo
 * rows. AppState is given a fixed user, currency, group, type and status workflow, and TearDown
 * drops the database before putting back the saved state and folders. Tests read the database
 * through Scalar and Count. They queue DialogSeam answers with the Queue helpers in the same order
 * the flow under test opens its dialogs.
 */
#pragma once
// The entry editor's test world: a demo register of its own, a signed-in
// user, and answers for the questions and pickers a person would give.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "AppState.h"
#include "CodePage.h"
#include "DialogSeam.h"
#include "EntryEditing.h"
#include "ProgramFolders.h"
#include "ScopedTestDatabase.h"
#include "ScratchDir.h"
#include "TestServer.h"
#include "Tfrm_Szerkeszt.h"
#include "Tfrm_TorzsUgyfel.h"
#include "Tfrm_Torzsadat.h"
#include "TmySQLQuery.h"
#include "UiText.h"
#include "WidgetInput.h"

class EntryEditorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared first so answers or records left by an earlier test cannot reach this one.
        DialogSeam::Reset();
        SetProgramFolders(LocateProgramFolders(scratch_.Path(), ""));
        // Copied before any field is overwritten, so TearDown restores the whole state and not
        // only the fields set here.
        savedState_ = AppState;
        AppState.UserName = Utf8ToCp1250("Teszt Elek");
        AppState.DefaultCurrency = "HUF";
        AppState.DefaultGroup = 2;
        AppState.DefaultType = 1;
        AppState.StatusWorkflow = true;
        db_ = std::make_unique<ScopedTestDatabase>(
            "f2ed", TestDatabaseOptions{.schema = true, .demo = true, .connection = TestConnection::Shared});
    }
    void TearDown() override {
        db_.reset();
        AppState = savedState_;
        SetProgramFolders({});
        // Checked before Reset, which would discard the leftover answers; a leftover means a
        // dialog the test expected never opened.
        EXPECT_EQ(DialogSeam::PendingAnswers(), 0) << "an answer was queued but no dialog came";
        DialogSeam::Reset();
    }

    std::string Scalar(const std::string& utf8Sql) { return QueryValue(db_->Name(), utf8Sql); }
    // The table name is pasted in unquoted, so only fixed table names belong here.
    int Count(const std::string& table) { return std::stoi(Scalar("SELECT COUNT(*) FROM " + table)); }
    // Counts every row dated this year, deleted or not. With numbers 6 and 7 this year it gives 8,
    // and with no rows COALESCE makes it 1.
    int NextNumberOfThisYear() {
        return std::stoi(
            Scalar("SELECT COALESCE(MAX(iktatoszam), 0) + 1 FROM iktato WHERE YEAR(datum) = "
                   "YEAR(CURDATE())"));
    }

    static void QueueDirection(int index) {
        DialogSeam::QueueAnswer([index](QDialog& dialog) {
            // The index follows the findChildren order of the radio buttons; in the new-entry
            // test, index 1 on tab 2 is stored as irany 2.
            dialog.findChildren<QRadioButton*>().at(index)->click();
            dialog.findChild<QPushButton*>("OKBtn")->click();
            return dialog.result();
        });
    }
    static void QueueClient(int id) {
        DialogSeam::QueueAnswer([id](QDialog& dialog) {
            // The cast holds only when the dialog reached at this point is the client picker, so
            // answers must be queued in opening order.
            auto& w = static_cast<Tfrm_TorzsUgyfel&>(dialog);
            // Locate moves the list to the row with that key, and the accept action takes that
            // row.
            w.Tbl().Locate("ugyfel", Variant(id));
            w.aElfogad->trigger();
            return dialog.result();
        });
    }
    static void QueueClerk(int id) {
        DialogSeam::QueueAnswer([id](QDialog& dialog) {
            auto& w = static_cast<Tfrm_Torzsadat&>(dialog);
            w.Tbl().Locate("ugyintezo", Variant(id));
            w.aElfogad->trigger();
            return dialog.result();
        });
    }
    // The editor window: fill does what a person would, then the answer
    // returns the window's result.
    static void QueueEditor(std::function<void(Tfrm_Szerkeszt&)> fill) {
        // The answer returns whatever result fill left, so fill itself closes the window with OK,
        // cancel or a closing key.
        DialogSeam::QueueAnswer([fill](QDialog& dialog) {
            fill(static_cast<Tfrm_Szerkeszt&>(dialog));
            return dialog.result();
        });
    }

    // Declared first, so it is built before SetUp uses its path and destroyed after db_.
    ScratchDir scratch_;
    TBeall savedState_;
    std::unique_ptr<ScopedTestDatabase> db_;
};
