#include <gtest/gtest.h>

#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QWidget>

#include "DialogBehaviour.h"
#include "FormBounds.h"
#include "FormPosition.h"
#include "IniFile.h"
#include "ProgramFolders.h"
#include "ScratchDir.h"

TEST(FormBounds, ClampedToTheWorkArea) {
    const FormBounds area{0, 0, 1000, 700};
    const struct {
        FormBounds stored;
        FormBounds expected;
    } cases[] = {
        {{10, 10, 300, 200}, {10, 10, 300, 200}},           // inside: unchanged
        {{1200, 10, 300, 200}, {0, 10, 300, 200}},          // left beyond the right edge
        {{10, 900, 300, 200}, {10, 0, 300, 200}},           // top beyond the bottom edge
        {{800, 10, 300, 200}, {700, 10, 300, 200}},         // reaches past R: ends at R
        {{10, 600, 300, 200}, {10, 500, 300, 200}},         // reaches past B: ends at B
        {{50, 50, 1200, 900}, {0, 0, 1000, 700}},           // wider and taller than the area
        {{0, 0, 1000, 700}, {0, 0, 1000, 700}},             // exactly the area
        {{1, 0, 1000, 700}, {0, 0, 1000, 700}},             // as wide as R is not "less than R"
        {{-3000, 10, 300, 200}, {0, 10, 300, 200}},         // a screen left of this one, now gone
        {{10, -40, 300, 200}, {10, 0, 300, 200}},           // the title bar above the screen
        {{-3000, -3000, 99999, 99999}, {0, 0, 1000, 700}},  // a damaged file
        {{5000, 5000, 300, 200}, {0, 0, 300, 200}},         // far beyond both edges
        {{10, 10, -50, 0}, {10, 10, 0, 0}},                 // no negative sizes
        {{2147483000, 10, 2000, 200}, {0, 10, 1000, 200}},  // no overflow at the integer's end
    };
    for (const auto& c : cases) {
        const FormBounds got = ClampFormBounds(c.stored, area);
        EXPECT_EQ(got, c.expected) << c.stored.Left << "," << c.stored.Top << " " << c.stored.Width << "x"
                                   << c.stored.Height << " -> " << got.Left << "," << got.Top << " " << got.Width << "x"
                                   << got.Height;
    }
    // A work area that does not start at 0 (a second screen, a panel on the left).
    const FormBounds second{1366, 24, 1920, 1056};
    const struct {
        FormBounds stored;
        FormBounds expected;
    } seconds[] = {
        {{1400, 100, 800, 600}, {1400, 100, 800, 600}},
        {{0, 0, 800, 600}, {1366, 24, 800, 600}},
        {{3200, 1000, 800, 600}, {2486, 480, 800, 600}},
        {{1300, 10, 2500, 1200}, {1366, 24, 1920, 1056}},
    };
    for (const auto& c : seconds) EXPECT_EQ(ClampFormBounds(c.stored, second), c.expected) << c.stored.Left;
}

TEST(FormPosition, RememberedInTheWindowsSection) {
    ScratchDir dir;
    SetProgramFolders(LocateProgramFolders(dir.Path(), ""));
    const QRect area = WorkArea();
    ASSERT_FALSE(area.isEmpty());

    QWidget dialog;
    dialog.setObjectName("frm_Szerkeszt");
    dialog.resize(200, 100);
    LoadFormPosition(&dialog);  // nothing stored yet
    EXPECT_EQ(dialog.pos(), QPoint(10, 10));
    dialog.move(33, 44);
    SaveFormPosition(&dialog);
    const IniFile ini(IniPath());
    EXPECT_EQ(ini.ReadInteger("frm_Szerkeszt", "Left", 0), 33);
    EXPECT_EQ(ini.ReadInteger("frm_Szerkeszt", "Top", 0), 44);
    QWidget again;
    again.setObjectName("frm_Szerkeszt");
    LoadFormPosition(&again);
    EXPECT_EQ(again.pos(), QPoint(33, 44));

    QWidget list;
    list.setObjectName("frm_TorzsUgyfel");
    list.resize(320, 240);
    LoadFormBounds(&list);  // defaults: 10, 10 and the current size
    EXPECT_EQ(list.geometry().size(), QSize(320, 240));
    EXPECT_EQ(list.pos(), QPoint(10, 10));
    list.move(20, 30);
    list.resize(400, 300);
    SaveFormBounds(&list);
    EXPECT_EQ(ini.ReadInteger("frm_TorzsUgyfel", "Width", 0), 400);

    // Stored bounds beyond the work area come back inside it.
    ini.WriteInteger("frm_TorzsUgyfel", "Left", area.right() + 50);
    ini.WriteInteger("frm_TorzsUgyfel", "Width", area.width() + 100);
    ini.WriteInteger("frm_TorzsUgyfel", "Top", area.bottom() - 10);
    ini.WriteInteger("frm_TorzsUgyfel", "Height", 100);
    QWidget clamped;
    clamped.setObjectName("frm_TorzsUgyfel");
    LoadFormBounds(&clamped);
    const int R = area.x() + area.width(), B = area.y() + area.height();
    EXPECT_EQ(clamped.pos(), QPoint(0, B - 100));
    EXPECT_EQ(clamped.size(), QSize(R, 100));

    // Losing a dialog's position is not worth an error.
    SetProgramFolders({});
    EXPECT_NO_THROW(SaveFormPosition(&dialog));
}

// A damaged configuration file or a screen that is gone: the dialog (which
// keeps its position) and the list window (position and size) open wholly on
// the screen, and what they write back is on the screen too.
TEST(FormPosition, WindowsFromADamagedFileOpenOnScreen) {
    ScratchDir dir;
    SetProgramFolders(LocateProgramFolders(dir.Path(), ""));
    const QRect area = WorkArea();
    ASSERT_FALSE(area.isEmpty());
    const IniFile ini(IniPath());
    const struct {
        int left, top;
    } positions[] = {{5000, 10}, {-3000, -3000}, {10, 4000}, {area.right() - 20, area.bottom() - 20}};
    for (const auto& p : positions) {
        ini.WriteInteger("frm_Szerkeszt", "Left", p.left);
        ini.WriteInteger("frm_Szerkeszt", "Top", p.top);
        QDialog dialog;
        dialog.setObjectName("frm_Szerkeszt");
        dialog.resize(300, 200);
        DialogBehaviour::Install(&dialog);
        dialog.show();
        QApplication::processEvents();
        EXPECT_TRUE(area.contains(dialog.frameGeometry())) << p.left << "," << p.top;
        EXPECT_EQ(dialog.size(), QSize(300, 200)) << "a dialog that fits keeps its size";
        dialog.move(-2500, 20);  // dragged off by hand
        dialog.reject();
        const QPoint written(ini.ReadInteger("frm_Szerkeszt", "Left", 0), ini.ReadInteger("frm_Szerkeszt", "Top", 0));
        EXPECT_TRUE(area.contains(QRect(written, dialog.frameGeometry().size()))) << written.x() << "," << written.y();
    }

    const struct {
        int left, top, width, height;
    } bounds[] = {{-3000, 10, 400, 300}, {10, 10, 99999, 300}, {5000, 5000, 99999, 99999}, {10, 10, -5, -5}};
    for (const auto& b : bounds) {
        ini.WriteInteger("frm_TorzsUgyfel", "Left", b.left);
        ini.WriteInteger("frm_TorzsUgyfel", "Top", b.top);
        ini.WriteInteger("frm_TorzsUgyfel", "Width", b.width);
        ini.WriteInteger("frm_TorzsUgyfel", "Height", b.height);
        QWidget list;
        list.setObjectName("frm_TorzsUgyfel");
        list.setMinimumSize(120, 80);
        list.winId();  // as when shown: the platform window, and with it the frame, exists
        LoadFormBounds(&list);
        list.show();
        QApplication::processEvents();
        EXPECT_TRUE(area.contains(list.frameGeometry()))
            << b.left << "," << b.top << " " << b.width << "x" << b.height << " shown at "
            << QDebug::toString(list.frameGeometry()).toStdString();
        list.setGeometry(-4000, 30, 99999, 200);
        SaveFormBounds(&list);
        const QRect written(ini.ReadInteger("frm_TorzsUgyfel", "Left", 0), ini.ReadInteger("frm_TorzsUgyfel", "Top", 0),
                            ini.ReadInteger("frm_TorzsUgyfel", "Width", 0),
                            ini.ReadInteger("frm_TorzsUgyfel", "Height", 0));
        EXPECT_TRUE(area.contains(written)) << QDebug::toString(written).toStdString();
    }
    SetProgramFolders({});
}
