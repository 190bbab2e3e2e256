/*
 * Tests the masked one-line input prompt through the dialog seam. A queued input or cancel answers
 * the prompt, and a queued callback inspects the built dialog before closing it. Confirming writes
 * the typed text back into the caller's string in the code page, while cancelling, or giving no
 * answer at all, leaves the string alone. The layout test checks positions in dialog units: a
 * quarter of the average character width across and an eighth of its height down.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "CodePage.h"
#include "DialogSeam.h"
#include "InputQueryMasked.h"
#include "UiText.h"

namespace {

class InputQueryMaskedTest : public ::testing::Test {
protected:
    void SetUp() override { DialogSeam::Reset(); }
    void TearDown() override { DialogSeam::Reset(); }
};

}  // namespace

TEST_F(InputQueryMaskedTest, ConfirmedGivesTheTypedText) {
    std::string value = "régi";
    DialogSeam::QueueInput(U("Fizetési felszólítás – ő"));
    EXPECT_TRUE(InputQueryMasked(Utf8ToCp1250("Figyelmeztetés"), Utf8ToCp1250("Add meg a szöveget"), "", value));
    EXPECT_EQ(value, Utf8ToCp1250("Fizetési felszólítás – ő"));
    ASSERT_EQ(DialogSeam::Records().size(), 1u);
    EXPECT_EQ(DialogSeam::Records()[0].caption, U("Figyelmeztetés"));
    // The prompt text is recorded as the box's text and the first argument as its caption.
    EXPECT_EQ(DialogSeam::Records()[0].text, "Add meg a szöveget");
}

TEST_F(InputQueryMaskedTest, CancelledLeavesTheValueAlone) {
    std::string value = "marad";
    DialogSeam::QueueCancel();
    EXPECT_FALSE(InputQueryMasked("Jelszó megadása", "Add meg az új jelszót", "", value));
    EXPECT_EQ(value, "marad");
    // Unanswered on the offscreen platform: cancelled, never blocking.
    EXPECT_FALSE(InputQueryMasked("x", "y", "", value));
    EXPECT_EQ(value, "marad");
}

TEST_F(InputQueryMaskedTest, LaidOutInDialogUnits) {
    std::string value = Utf8ToCp1250("kezdő");
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        const QSize ch = AverageCharSize(QFontMetrics(dialog.font()));
        auto* label = dialog.findChild<QLabel*>();
        auto* edit = dialog.findChild<QLineEdit*>();
        EXPECT_TRUE(label && edit);
        if (!label || !edit) return static_cast<int>(QDialog::Rejected);
        // With an average character of 8 by 16 pixels, the dialog is 180*8/4 = 360 pixels wide and
        // the label sits at 16, 16.
        EXPECT_EQ(dialog.width(), 180 * ch.width() / 4);
        EXPECT_EQ(label->pos(), QPoint(8 * ch.width() / 4, 8 * ch.height() / 8));
        EXPECT_LE(label->width(), 164 * ch.width() / 4);
        EXPECT_TRUE(label->wordWrap());
        EXPECT_EQ(edit->y(), label->y() + label->height() + 5);
        EXPECT_EQ(edit->width(), 164 * ch.width() / 4);
        EXPECT_EQ(edit->maxLength(), 255);
        EXPECT_EQ(edit->text(), U("kezdő"));
        EXPECT_EQ(edit->selectedText(), edit->text());
        QPushButton* ok = nullptr;
        QPushButton* cancel = nullptr;
        // Any button not labelled OK is taken for the cancel button, whose text is checked next.
        for (QPushButton* b : dialog.findChildren<QPushButton*>()) (b->text() == "OK" ? ok : cancel) = b;
        EXPECT_TRUE(ok && cancel);
        if (!ok || !cancel) return static_cast<int>(QDialog::Rejected);
        EXPECT_EQ(cancel->text(), U("Mégsem"));
        EXPECT_TRUE(ok->isDefault());
        // OK starts 15 pixels below the edit, and its width and height are 50 and 14 dialog units.
        EXPECT_EQ(ok->geometry(), QRect(38 * ch.width() / 4, edit->y() + edit->height() + 15, 50 * ch.width() / 4,
                                        14 * ch.height() / 8));
        EXPECT_EQ(cancel->x(), 92 * ch.width() / 4);
        EXPECT_EQ(dialog.height(), ok->y() + ok->height() + 13);
        edit->setText("12345");
        ok->click();
        return dialog.result();
    });
    EXPECT_TRUE(InputQueryMasked("c", "p", "", value));
    EXPECT_EQ(value, "12345");

    // A mask limits what can be typed.
    DialogSeam::QueueAnswer([](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>();
        edit->selectAll();
        // Inserting through the edit applies the mask "9999", so the letters are dropped and only
        // the four digits remain.
        edit->insert("12ab34");
        dialog.accept();
        return dialog.result();
    });
    // The value is cleared so that the confirmed result can only come from the edit.
    value.clear();
    EXPECT_TRUE(InputQueryMasked("c", "p", "9999", value));
    EXPECT_EQ(value, "1234");
}
