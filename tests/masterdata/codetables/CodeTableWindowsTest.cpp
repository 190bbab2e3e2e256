/*
 * Drives the integer-keyed code table windows the way a user would: the list window with its
 * search box and grid, the row editor it opens, and the PickCode and EditCodeRow calls. Each
 * dialog a test expects is answered in advance through DialogSeam. The queued lambda runs against
 * the opened dialog and returns its result, and the test then checks the server's table through
 * Scalar. Message boxes are answered the same way with QueueButton, and DialogSeam::Records keeps
 * what was shown, so a test can count refusals and read their text.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "CodePage.h"
#include "CodeTableTestSupport.h"
#include "DataGrid.h"
#include "DataSetModel.h"
#include "DataSetOutput.h"
#include "DialogSeam.h"
#include "Tfrm_Torzsadat.h"
#include "Tfrm_Torzsadat_Szerkeszt.h"
#include "TmySQLQuery.h"
#include "UiText.h"

namespace {

using CodeTableWindowsTest = CodeTableTest;

// Throws when the queued answer meets a dialog of another class, so the test fails loudly instead
// of driving the wrong window through a bad cast.
Tfrm_Torzsadat_Szerkeszt& Editor(QDialog& dialog) {
    auto* editor = qobject_cast<Tfrm_Torzsadat_Szerkeszt*>(&dialog);
    if (!editor) throw std::runtime_error("not the code editor");
    return *editor;
}

// Reads the "<table>_nev" field of the current row, such as csoport_nev for the csoport table. It
// converts the value from CP1250 so it compares with UTF-8 literals.
std::string Name(Tfrm_Torzsadat& w) { return Cp1250ToUtf8(w.Tbl().FieldByName(w.Table() + "_nev").AsString()); }

// Matches the whole text exactly, so the title label checked below must carry its two trailing
// spaces.
bool HasLabel(QWidget& window, const QString& text) {
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->text() == text) return true;
    return false;
}

}  // namespace

TEST_F(CodeTableWindowsTest, SearchWantsEveryWordAndTheOrderStaysByName) {
    // Four names that test word order, a match in the middle of a name, and a quote that must be
    // doubled in SQL.
    Scalar("INSERT INTO csoport (csoport_nev) VALUES ('abc def'), ('def xabc'), ('abc'), ('It''s ok')");
    Tfrm_Torzsadat w(db_->Db(), "csoport", "Csoport", false);
    w.Open();
    EXPECT_EQ(w.windowTitle(), "Csoport");
    EXPECT_TRUE(HasLabel(w, "Csoport  "));
    // The unfiltered query keeps a (1 = 1) base condition, so search terms can be appended after
    // it with AND.
    EXPECT_EQ(w.QueryLines(), (SqlLines{"SELECT * FROM csoport", "WHERE (1 = 1)", "ORDER BY csoport_nev;"}));
    ASSERT_EQ(w.Model().columnCount(), 1);
    EXPECT_EQ(w.Model().headerData(0, Qt::Horizontal).toString(), "Csoport");
    EXPECT_EQ(w.Model().rowCount(), 10);
    EXPECT_TRUE(w.Model().IsSortColumn(0));

    // typed goes into the search box, condition is the WHERE clause it must build, rows is the
    // filtered count, and current is the name the cursor lands on.
    struct Case {
        const char* typed;
        const char* condition;
        int rows;
        const char* current;
    } cases[] = {
        {"abc def", "(1 = 1) AND (((csoport_nev LIKE '%abc%')) AND ((csoport_nev LIKE '%def%')))", 2, "abc def"},
        {"def;abc", "(1 = 1) AND (((csoport_nev LIKE '%def%')) AND ((csoport_nev LIKE '%abc%')))", 2,
         "abc def"},  // no name begins with it
        {"it's", "(1 = 1) AND (((csoport_nev LIKE '%it''s%')))", 1, "It's ok"},
        {"karban", "(1 = 1) AND (((csoport_nev LIKE '%karban%')))", 1, "Karbantartás"},
        {"", "(1 = 1)", 10, "abc"},
    };
    // Each word, split on a space or a semicolon, becomes its own LIKE, and the words are ANDed.
    // So "def;abc" finds the same two rows as "abc def", still in name order. The quote in "it's"
    // is doubled, and "karban" finds Karbantartás whatever the case. An empty box drops back to (1
    // = 1) and all ten rows.
    for (const Case& c : cases) {
        w.SearchEdit()->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(Cp1250ToUtf8(w.CurrentCondition()), c.condition) << c.typed;
        EXPECT_EQ(w.Model().rowCount(), c.rows) << c.typed;
        EXPECT_EQ(Name(w), c.current) << c.typed;
    }
    EXPECT_TRUE(DialogSeam::Records().empty()) << "no search may fail";

    ShowAndActivate(w);
    w.resize(500, 400);
    QApplication::processEvents();
    // The window has to be shown and the resize processed before the single name column takes its
    // share of the new grid width.
    EXPECT_EQ(w.DBGrid1()->columnWidth(0), w.DBGrid1()->width() - 44);
    // A title click only goes to the search box.
    w.DBGrid1()->setFocus();
    // A title click must leave the order by name untouched and only move focus to the search box.
    emit w.DBGrid1()->titleClicked(0);
    EXPECT_EQ(w.QueryLines()[2], "ORDER BY csoport_nev;");
    EXPECT_TRUE(w.SearchEdit()->hasFocus());
    // "Kereső" (Ctrl+F) too.
    w.DBGrid1()->setFocus();
    QTest::keyClick(w.DBGrid1(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(w.SearchEdit()->hasFocus());
    // The position text shown in the window must equal RecordPosText for the same table.
    EXPECT_EQ(w.PositionText(), ToUi(RecordPosText(w.Tbl())));
    w.reject();
}

// The picker opens with the passed key 3 current and lists all six clerks. Moving to key 5 and
// pressing Return on the grid accepts the row, so PickCode returns 5 and writes that clerk's name
// back in CP1250.
TEST_F(CodeTableWindowsTest, PickerReturnsTheKeyAndNameOrMinusOne) {
    std::string name = "unchanged";
    DialogSeam::QueueAnswer([this](QDialog& dialog) {
        auto& w = static_cast<Tfrm_Torzsadat&>(dialog);
        EXPECT_EQ(w.windowTitle(), U("Ügyintéző"));
        EXPECT_TRUE(w.aElfogad->isVisible());
        EXPECT_EQ(w.CurrentKey().AsInt(), 3);
        // Every clerk, by name.
        EXPECT_EQ(w.Model().rowCount(), 6);
        // The first grid row must agree with the server's own first name in name order.
        EXPECT_EQ(Cp1250ToUtf8(w.Model().DisplayText(0, 0)),
                  Scalar("SELECT ugyintezo_nev FROM ugyintezo ORDER BY ugyintezo_nev LIMIT 1"));
        ShowAndActivate(dialog);
        w.Tbl().Locate("ugyintezo", Variant(5));
        w.DBGrid1()->setFocus();
        QTest::keyClick(w.DBGrid1(), Qt::Key_Return);
        return dialog.result();
    });
    EXPECT_EQ(PickCode(3, true, "ugyintezo", name, Utf8ToCp1250("Ügyintéző")), 5);
    EXPECT_EQ(Cp1250ToUtf8(name), "Balogh Ildikó");

    name = "unchanged";
    // Closing with aBezar cancels: PickCode gives -1 and leaves the name argument as it was.
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        static_cast<Tfrm_Torzsadat&>(dialog).aBezar->trigger();
        return dialog.result();
    });
    EXPECT_EQ(PickCode(-1, true, "ugyintezo", name, Utf8ToCp1250("Ügyintéző")), -1);
    EXPECT_EQ(name, "unchanged");
}

TEST_F(CodeTableWindowsTest, AddEditAndDeleteThroughTheWindows) {
    Tfrm_Torzsadat w(db_->Db(), "tipus", Utf8ToCp1250("Dokumentum típus"), false);
    w.Open();
    DialogSeam::QueueAnswer([this](QDialog& dialog) {
        auto& e = Editor(dialog);
        EXPECT_EQ(dialog.windowTitle(), U("Dokumentum típus"));
        EXPECT_EQ(e.Label1->text(), U("Dokumentum típus"));
        // A new row has no key yet, so the key label is empty.
        EXPECT_EQ(e.KeyText->text(), "");
        ShowAndActivate(dialog);
        e.Edit1->setFocus();
        TypeText(e.Edit1, "kártyás számla");
        // The editor raises the typed first letter to a capital.
        EXPECT_EQ(e.Edit1->text(), U("Kártyás számla"));
        QTest::keyClick(e.Edit1, Qt::Key_Return, Qt::ControlModifier);  // Ctrl+Enter presses "OK"
        return dialog.result();
    });
    // aUj opens the editor. After the save the list is reread and the new row becomes current,
    // giving seven rows.
    w.aUj->trigger();
    // The new key is known only from the server, so it is looked up by the saved name.
    const std::string id = Scalar("SELECT tipus FROM tipus WHERE tipus_nev = 'Kártyás számla'");
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(w.CurrentKey().AsString(), id);
    EXPECT_EQ(w.Model().rowCount(), 7);

    DialogSeam::QueueAnswer([&id](QDialog& dialog) {
        auto& e = Editor(dialog);
        EXPECT_EQ(e.KeyText->text().toStdString(), id);
        EXPECT_EQ(e.Edit1->text(), U("Kártyás számla"));
        e.Edit1->setText(U("Bankkártyás számla"));
        QTest::mouseClick(e.OkButton(), Qt::LeftButton);
        return dialog.result();
    });
    // Editing keeps the same key current and shows the new name.
    w.aSzerkeszt->trigger();
    EXPECT_EQ(w.CurrentKey().AsString(), id);
    EXPECT_EQ(Name(w), "Bankkártyás számla");

    // The first delete is answered No and must leave the row. The second, answered Yes, removes it
    // from both the table and the list.
    DialogSeam::QueueButton(QMessageBox::No);
    w.aTorol->trigger();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tipus WHERE tipus = " + id), "1");
    DialogSeam::QueueButton(QMessageBox::Yes);
    w.aTorol->trigger();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tipus WHERE tipus = " + id), "0");
    EXPECT_EQ(w.Model().rowCount(), 6);
    EXPECT_EQ(DialogSeam::Records().back().caption, U("Megerősítés"));
}

TEST_F(CodeTableWindowsTest, RefusedSaveKeepsTheTypedName) {
    // nev_ok makes the server refuse one value, so a failed save can be watched from inside the
    // editor.
    Scalar("ALTER TABLE csoport ADD CONSTRAINT nev_ok CHECK (csoport_nev <> 'Tilos')");
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        auto& e = Editor(dialog);
        e.Edit1->setText("Tilos");
        // The refusal's message box opens during the click, so its answer is queued before it.
        DialogSeam::QueueButton(QMessageBox::Ok);
        QTest::mouseClick(e.OkButton(), Qt::LeftButton);
        // While the lambda runs, the dialog is still open, so its result is still Rejected and the
        // typed text is kept for correction.
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << "the editor stays open";
        EXPECT_EQ(e.Edit1->text(), "Tilos");
        e.Edit1->setText("Rendben");
        QTest::mouseClick(e.OkButton(), Qt::LeftButton);
        return dialog.result();
    });
    const int id = EditCodeRow(-1, "csoport", "Csoport");
    ASSERT_GT(id, 0);
    EXPECT_EQ(Scalar("SELECT csoport_nev FROM csoport WHERE csoport = " + std::to_string(id)), "Rendben");
    // Two records in all. The first, the refusal, is a Critical box whose text names the server's
    // constraint.
    ASSERT_EQ(DialogSeam::Records().size(), 2u);
    EXPECT_EQ(DialogSeam::Records()[0].icon, QMessageBox::Critical);
    EXPECT_NE(DialogSeam::Records()[0].text.indexOf("nev_ok"), -1);

    // Cancelling returns -1 and writes nothing.
    DialogSeam::QueueCancel();
    EXPECT_EQ(EditCodeRow(id, "csoport", "Csoport"), -1);

    // A refused value typed back to the old one: the old one is saved.
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        auto& e = Editor(dialog);
        e.Edit1->setText("Tilos");
        DialogSeam::QueueButton(QMessageBox::Ok);
        QTest::mouseClick(e.OkButton(), Qt::LeftButton);
        e.Edit1->setText("Rendben");
        QTest::mouseClick(e.OkButton(), Qt::LeftButton);
        return dialog.result();
    });
    // The second try saves the value already stored, and EditCodeRow returns the same key.
    EXPECT_EQ(EditCodeRow(id, "csoport", "Csoport"), id);
    EXPECT_EQ(Scalar("SELECT csoport_nev FROM csoport WHERE csoport = " + std::to_string(id)), "Rendben");
}

// A row editor answered from the keyboard: Enter on "Mégsem" writes nothing,
// Enter on "OK" saves (Return and keypad Enter alike).
TEST_F(CodeTableWindowsTest, EnterOnTheEditorsButtonsSavesOrCancels) {
    // Uses the lowest existing key, so the edited row exists.
    const int id = std::stoi(Scalar("SELECT MIN(csoport) FROM csoport"));
    const std::string idText = std::to_string(id);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    int round = 0;
    // Four rounds: Mégsem and then OK, each with Return and with keypad Enter.
    for (const bool ok : {false, true}) {
        for (const auto& k : keys) {
            SCOPED_TRACE(std::string(ok ? "OK" : "Mégsem") + (k.key == Qt::Key_Enter ? " keypad" : ""));
            const std::string before = Scalar("SELECT csoport_nev FROM csoport WHERE csoport = " + idText);
            // Each round types a different accented name, so every save is a visible change from
            // the name read before it.
            const std::string typed = "Šárka ťűzés " + std::to_string(++round);
            DialogSeam::QueueAnswer([&](QDialog& dialog) {
                auto& e = Editor(dialog);
                ShowAndActivate(dialog);
                e.Edit1->setText(QString::fromUtf8(typed.c_str()));
                // Focus goes to the chosen button itself, so the key press is handled by that
                // button.
                QPushButton* button = ok ? e.OkButton() : e.CancelButton();
                button->setFocus();
                QTest::keyClick(button, k.key, k.modifiers);
                // The key press alone must close the editor.
                EXPECT_FALSE(dialog.isVisible());
                return dialog.result();
            });
            // Mégsem gives -1 and leaves the name as it was read before the round. OK gives back
            // the key and stores the typed name.
            EXPECT_EQ(EditCodeRow(id, "csoport", "Csoport"), ok ? id : -1);
            EXPECT_EQ(Scalar("SELECT csoport_nev FROM csoport WHERE csoport = " + idText), ok ? typed : before);
        }
    }
}
