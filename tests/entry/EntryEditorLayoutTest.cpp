// The entry editor on the usual office screens: however long the subjects
// saved so far, the window fits 1366 x 768 and 1280 x 800 with its buttons.
#include <QComboBox>
#include <QLineEdit>

#include "EntryEditorFixture.h"
#include "SubjectList.h"

namespace {

class EntryEditorLayoutTest : public EntryEditorFixture {};

TEST_F(EntryEditorLayoutTest, TheLongestSubjectEverSavedDoesNotWidenTheWindowPastTheScreen) {
    const std::vector<std::string> saved = SubjectList();
    // A 255-character subject with the letters the two code pages differ in.
    std::string longest;
    while (longest.size() < 255) longest += Utf8ToCp1250("Šž śź ťą ľ számla ");
    longest.resize(255);
    SubjectList() = {Utf8ToCp1250("Rövid tárgy"), longest};

    QueueEditor([&](Tfrm_Szerkeszt& w) {
        w.show();
        QApplication::processEvents();
        for (const QSize screen : {QSize(1366, 768), QSize(1280, 800)}) {
            EXPECT_LE(w.sizeHint().width(), screen.width() - 40) << screen.width();
            EXPECT_LE(w.sizeHint().height(), screen.height() - 60) << screen.height();
            EXPECT_LE(w.frameGeometry().width(), screen.width() - 40);
        }
        // The subject still holds the whole text and scrolls it.
        w.cb_Targy->setCurrentIndex(1);
        EXPECT_EQ(FromUi(w.cb_Targy->currentText()), longest);
        EXPECT_LT(w.cb_Targy->width(), w.cb_Targy->fontMetrics().horizontalAdvance(w.cb_Targy->currentText()));
        w.btnMegsem->click();
    });
    EXPECT_EQ(EditEntry(5, -1), -1);
    SubjectList() = saved;
}

}  // namespace
