/*
 * Exercises the attachment panel's commands against a recording host: attaching a chosen file,
 * replacing and clearing the record, the refusals, scanning through SANE's test device, and
 * viewing a stored attachment through the desktop opener. No dialog is really shown; DialogSeam
 * answers the queued ones and records every message, and the tests count those records. Before
 * each test the store path points at a temporary Dok folder, and settings and records are reset
 * after it. Stored names follow one rule: the row id padded to seven digits, "-1", then the
 * source's extension as written, so id 42 and Számla ő.PDF give 0000042-1.PDF.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QWidget>
#include <cstdlib>

#include "AppState.h"
#include "AttachmentPanel.h"
#include "AttachmentViewer.h"
#include "CodePage.h"
#include "DialogSeam.h"
#include "HostileInput.h"
#include "PathText.h"
#include "SaneDevice.h"
#include "ScanImage.h"
#include "ScanSession.h"
#include "ShellOpen.h"
#include "TestFolder.h"
#include "Tfrm_Scan.h"
#include "UiText.h"

namespace fs = std::filesystem;

namespace {

// The editor's side as the commands see it: the row's attachment columns and
// the invoice-number lock, with the intermediate saves counted.
class TestHost : public AttachmentHost {
public:
    std::string invoice = "SZ-2024/1";
    bool isNew = true;
    bool confirm = true;
    long long id = 42;
    int confirmAsked = 0;
    // A command that attaches a file saves with true, which also clears isNew; a scan saves with
    // false, so the entry stays new.
    std::vector<bool> saves;  // clearNewEntryFlag of each save
    std::string filenev, origfilenev;
    bool locked = false;

    std::string InvoiceNumber() const override { return invoice; }
    bool IsNewEntry() const override { return isNew; }
    bool ConfirmInvoiceNumber() override {
        ++confirmAsked;
        return confirm;
    }
    // Returns id unchanged, so setting id to 0 makes the panel see a save without a usable row id.
    long long SaveRowForAttachment(bool clearNewEntryFlag) override {
        saves.push_back(clearNewEntryFlag);
        if (clearNewEntryFlag) isNew = false;
        return id;
    }
    std::string StoredName() const override { return filenev; }
    void SetAttachment(const std::string& stored, const std::string& own) override {
        filenev = stored;
        origfilenev = own;
    }
    void LockInvoiceNumber() override { locked = true; }
};

std::string Text(const fs::path& p) { return FromFsPath(p); }

// Answers the next file dialog with this file, as a person picking it would.
void QueueFile(const fs::path& file) {
    // The callback gets the dialog the panel opened; selecting the file inside its folder and
    // accepting stands in for a person's choice.
    DialogSeam::QueueAnswer([file](QDialog& d) {
        auto& dialog = static_cast<QFileDialog&>(d);
        dialog.setDirectory(QString::fromStdString(file.parent_path().string()));
        dialog.selectFile(QString::fromStdString(file.filename().string()));
        return static_cast<int>(QDialog::Accepted);
    });
}

// PATH for one test: the desktop's opener is whatever this folder holds.
class PathOverride {
public:
    // An unset PATH is kept as the empty string, and that is what the destructor puts back.
    explicit PathOverride(const fs::path& folder) : saved_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        setenv("PATH", folder.c_str(), 1);
    }
    ~PathOverride() { setenv("PATH", saved_.c_str(), 1); }

private:
    std::string saved_;
};

bool WaitForFile(const fs::path& file) {
    // Polls up to 500 times at 10 ms, about five seconds, and qWait keeps Qt's events running, so
    // a launched opener can finish meanwhile.
    for (int i = 0; i < 500 && !fs::exists(file); ++i) QTest::qWait(10);
    return fs::exists(file);
}

class AttachmentPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        DialogSeam::Reset();
        AppState = TBeall{};
        AppState.StorePath = Text(dir.Path() / "Dok");
        fs::create_directories(dir.Path() / "Dok");
    }
    void TearDown() override {
        DialogSeam::Reset();
        AppState = TBeall{};
    }
    // Where the panel puts a copy stored under this name.
    fs::path Stored(const std::string& name) const { return dir.Path() / "Dok" / name; }

    TestFolder dir;
    TestHost host;
    QWidget window;
    QLabel* preview = new QLabel(&window);
    // The panel is declared last, so it is built after the host, window and label it is given, and
    // destroyed before them.
    AttachmentPanel panel{host, preview, &window};
};

TEST_F(AttachmentPanelTest, AttachCopiesRecordsAndLocksTheInvoiceNumber) {
    const fs::path file = dir.Write("forrás mappa/Számla ő.PDF", "%PDF-1.4 test");
    QueueFile(file);
    panel.AttachFile();

    // Only the dialog path asks the duplicate question and saves with true; AttachChosenFile, used
    // directly below, skips both.
    EXPECT_EQ(host.confirmAsked, 1) << "a new entry is asked the duplicate question";
    EXPECT_EQ(host.saves, std::vector<bool>{true});
    EXPECT_EQ(host.filenev, "0000042-1.PDF");
    // The person's own name is recorded in Windows-1250, without the folder it came from.
    EXPECT_EQ(host.origfilenev, Utf8ToCp1250("Számla ő.PDF"));
    EXPECT_TRUE(host.locked);
    EXPECT_EQ(ReadFileBytes(Stored("0000042-1.PDF")), "%PDF-1.4 test");
    // The single record is the file dialog itself; any message would make it two.
    EXPECT_EQ(DialogSeam::Records().size(), 1u) << "only the file dialog was shown";
    EXPECT_TRUE(preview->pixmap().isNull()) << "a PDF is no picture";
}

TEST_F(AttachmentPanelTest, AttachingAgainWithAnotherExtensionReplacesTheRecord) {
    // First attachment: 0000042-1.pdf. The second one below gets the same number with the .PNG
    // extension, and the record points at it.
    ASSERT_TRUE(panel.AttachChosenFile(dir.Write("elso.pdf", "pdf")));
    QImage picture(4, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const fs::path png = dir.Path() / "Kép.PNG";
    ASSERT_TRUE(picture.save(QString::fromStdString(png.string()), "PNG"));
    ASSERT_TRUE(panel.AttachChosenFile(png));

    EXPECT_EQ(host.filenev, "0000042-1.PNG");
    EXPECT_EQ(host.origfilenev, Utf8ToCp1250("Kép.PNG"));
    // Replacing the record does not delete the earlier copy from the store.
    EXPECT_TRUE(fs::exists(Stored("0000042-1.pdf"))) << "the earlier file stays in the store";
    EXPECT_FALSE(preview->pixmap().isNull()) << "a picture is shown";
    EXPECT_EQ(host.confirmAsked, 0) << "AttachChosenFile comes after the questions";
}

TEST_F(AttachmentPanelTest, RefusalsSaveAndRecordNothing) {
    struct Case {
        const char* what;
        std::function<void(TestHost&)> arrange;
        std::string message;  // "" when the command stops silently
    };
    const fs::path blocker = dir.Write("blocker", "x");
    // Each case changes one thing and expects no save, no record and no lock; when a message is
    // given it must be the only record.
    const std::vector<Case> cases = {
        {"empty invoice number", [](TestHost& h) { h.invoice.clear(); },
         "Számlaszámot kötelező megadni a csatolás előtt."},
        {"store folder under a plain file", [&](TestHost&) { AppState.StorePath = Text(blocker / "Dok"); },
         "Nem létező mentés útvonal: \"" + (blocker / "Dok").string() + "\""},
        {"duplicate answered No", [](TestHost& h) { h.confirm = false; }, ""},
        {"file dialog cancelled", [](TestHost&) { DialogSeam::QueueCancel(); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestHost fresh;
        // Copying a fresh host back wipes the earlier case's saves, names and lock, so each case
        // stands alone.
        host = fresh;
        // The store-folder case redirects the path, so it is set back before every case.
        AppState.StorePath = Text(dir.Path() / "Dok");
        DialogSeam::Reset();
        c.arrange(host);
        panel.AttachFile();
        EXPECT_TRUE(host.saves.empty());
        EXPECT_EQ(host.filenev, "");
        EXPECT_FALSE(host.locked);
        if (!c.message.empty()) {
            ASSERT_EQ(DialogSeam::Records().size(), 1u);
            EXPECT_EQ(DialogSeam::Records()[0].text, QString::fromStdString(c.message));
        }
    }
}

TEST_F(AttachmentPanelTest, FailedCopyOrMissingIdRecordsNothingAndSaysWhy) {
    // The source went away after it was chosen: told before any save.
    EXPECT_FALSE(panel.AttachChosenFile(dir.Path() / "eltunt.pdf"));
    EXPECT_TRUE(host.saves.empty());

    // The stored name is taken by a folder: the copy cannot be put there.
    fs::create_directories(Stored("0000042-1.pdf"));
    EXPECT_FALSE(panel.AttachChosenFile(dir.Write("a.pdf", "x")));
    EXPECT_EQ(host.filenev, "");
    EXPECT_FALSE(host.locked);

    // An id of 0 from the save is taken as a failed save, and nothing is recorded.
    host.id = 0;
    EXPECT_FALSE(panel.AttachChosenFile(dir.Write("b.txt", "x")));
    EXPECT_EQ(host.filenev, "");

    // DialogSeam is not reset between the three attempts, so its records hold one message per
    // failure, in order.
    ASSERT_EQ(DialogSeam::Records().size(), 3u);
    EXPECT_TRUE(DialogSeam::Records()[0].text.startsWith(QStringLiteral("Nem létező állomány: ")));
    EXPECT_TRUE(DialogSeam::Records()[1].text.startsWith(QStringLiteral("A file másolása nem sikerült: ")));
    EXPECT_EQ(DialogSeam::Records()[2].text, QStringLiteral("Hiba a mentés közben, indítsa újra a programot."));
}

TEST_F(AttachmentPanelTest, ClearEmptiesTheColumnsAndKeepsTheFile) {
    ASSERT_TRUE(panel.AttachChosenFile(dir.Write("c.pdf", "x")));
    panel.ClearAttachment();
    EXPECT_EQ(host.filenev, "");
    EXPECT_EQ(host.origfilenev, "");
    // Clearing only empties the two columns; the stored copy remains and no confirmation is asked.
    EXPECT_TRUE(fs::exists(Stored("0000042-1.pdf")));
    EXPECT_TRUE(DialogSeam::Records().empty()) << "no question";
}

TEST_F(AttachmentPanelTest, ScanStoresOnePageAsJpegUnderTheNameRule) {
    // SANE's test device from a private configuration.
    const fs::path cfg = dir.Path() / "sane";
    // dll.conf lists only the test backend, and SANE_CONFIG_DIR makes SANE read this folder, so
    // the test device is the one scanner found.
    dir.Write("sane/dll.conf", "test\n");
    fs::copy_file("/etc/sane.d/test.conf", cfg / "test.conf");
    setenv("SANE_CONFIG_DIR", cfg.c_str(), 1);

    // The page formats a scanner delivers: colour, 16-bit grey, line art,
    // and a hand scanner that does not know the height in advance.
    struct Case {
        const char* mode;
        const char* depth;
        bool handScanner;
        bool colour;
    } cases[] = {
        {"Color", "8", false, true},
        {"Gray", "16", false, false},
        {"Gray", "1", false, false},
        {"Gray", "8", true, false},
    };
    // Filled by the dialog callback, which captures it by reference, so the device shown in the
    // window can be checked after the scan.
    QString device;
    int scans = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.depth + (c.handScanner ? " hand" : ""));
        DialogSeam::Reset();
        // Each case stores under the same name, so the earlier page is removed first and the
        // checks below only see this case's file.
        fs::remove(Stored("0000042-1.jpg"));
        // Sets the scan window's option widgets by their object names before accepting, so the
        // chosen mode, depth and pattern reach the device.
        DialogSeam::QueueAnswer([&device, c](QDialog& d) {
            device = d.findChild<QComboBox*>(QStringLiteral("cbDevice"))->currentText();
            d.findChild<QComboBox*>(QStringLiteral("mode"))->setCurrentText(QString::fromLatin1(c.mode));
            d.findChild<QComboBox*>(QStringLiteral("depth"))->setCurrentText(QString::fromLatin1(c.depth));
            d.findChild<QComboBox*>(QStringLiteral("test-picture"))->setCurrentText(QStringLiteral("Color pattern"));
            d.findChild<QCheckBox*>(QStringLiteral("hand-scanner"))->setChecked(c.handScanner);
            return static_cast<int>(QDialog::Accepted);
        });
        panel.ScanPage();
        ++scans;

        EXPECT_TRUE(device.contains(QStringLiteral("test:"))) << device.toStdString();
        // One save with false per scan so far: after the second scan the vector is {false, false}.
        EXPECT_EQ(host.saves, std::vector<bool>(static_cast<size_t>(scans), false))
            << "the entry stays new for the duplicate test";
        EXPECT_EQ(host.filenev, "0000042-1.jpg");
        // A scanned page has no name of its own, so the stored name is recorded as the own name
        // too.
        EXPECT_EQ(host.origfilenev, "0000042-1.jpg");
        EXPECT_FALSE(host.locked);
        QImageReader reader(QString::fromStdString(Stored("0000042-1.jpg").string()));
        EXPECT_EQ(reader.format(), QByteArray("jpeg"));
        const QImage stored = reader.read();
        ASSERT_FALSE(stored.isNull());
        EXPECT_GT(stored.width(), 10);
        EXPECT_GT(stored.height(), 10);
        // A colour scan must give a page that is not all grey, and every grey or line-art scan one
        // that is.
        EXPECT_EQ(!stored.allGray(), c.colour) << "the options chosen in the window reached the device";
        EXPECT_FALSE(preview->pixmap().isNull());
        ASSERT_EQ(DialogSeam::Records().size(), 1u)
            << "only the scan window: " << DialogSeam::Records().back().text.toStdString();
    }
    unsetenv("SANE_CONFIG_DIR");
}

// A scanner that cannot be opened (unplugged, switched off) is chosen in
// the scan window: the session keeps the scanner that worked, the list shows
// it again, the reason is said, and the next page still scans.
TEST_F(AttachmentPanelTest, AScannerThatFailsToOpenKeepsThePreviousOne) {
    const fs::path cfg = dir.Path() / "sane";
    dir.Write("sane/dll.conf", "test\n");
    fs::copy_file("/etc/sane.d/test.conf", cfg / "test.conf");
    setenv("SANE_CONFIG_DIR", cfg.c_str(), 1);
    {
        ScanSession session;
        ASSERT_TRUE(session.Available()) << session.LoadError();
        // Select opens the device by name; the device pointer taken after it is compared later to
        // prove the same device is kept.
        session.Select("test:0");
        SaneDevice* working = session.Device();
        ASSERT_NE(working, nullptr);
        // A name with no device behind it throws, yet the session still holds test:0.
        EXPECT_THROW(session.Select("test:nincs"), std::runtime_error);
        EXPECT_EQ(session.Device(), working);
        EXPECT_EQ(session.DeviceName(), "test:0");

        const std::vector<SaneDeviceInfo> devices{{"test:0", "Noname frontend-tester"},
                                                  {"test:nincs", Utf8ToCp1250("Kihúzott lapolvasó")}};
        Tfrm_Scan scanWindow(session, devices);
        auto* list = scanWindow.findChild<QComboBox*>(QStringLiteral("cbDevice"));
        ASSERT_EQ(list->currentIndex(), 0);
        // Answers the message box raised when the list is switched to the scanner that cannot be
        // opened.
        DialogSeam::QueueButton(QMessageBox::Ok);
        list->setCurrentIndex(1);
        // After the failed open the window moves the list back to the scanner in use.
        EXPECT_EQ(list->currentIndex(), 0) << "the list shows the scanner still in use";
        EXPECT_EQ(session.DeviceName(), "test:0");
        EXPECT_EQ(session.Device(), working);
        ASSERT_EQ(DialogSeam::Records().size(), 1u);
        const QString said = DialogSeam::Records()[0].text;
        EXPECT_TRUE(said.startsWith(U("A lapolvasó nem nyitható meg: test:nincs: "))) << said.toStdString();
        EXPECT_TRUE(said.endsWith(U("A korábban választott lapolvasó marad használatban."))) << said.toStdString();
        EXPECT_NE(scanWindow.findChild<QComboBox*>(QStringLiteral("mode")), nullptr) << "its options are still offered";
        // The window's option values are applied to the kept device, and that device still returns
        // a page.
        scanWindow.ApplyOptions();
        EXPECT_FALSE(PageToImage(session.Device()->ScanOnePage()).isNull());
    }
    unsetenv("SANE_CONFIG_DIR");
}

TEST_F(AttachmentPanelTest, ScannedPageWithoutAStoreFolderSavesAndRecordsNothing) {
    AppState.StorePath = Text(dir.Path() / "nincs");
    QImage page(20, 30, QImage::Format_Grayscale8);
    page.fill(Qt::white);
    // The page is refused with an exception when the store folder is missing, and before any save.
    EXPECT_THROW(panel.TwainAcquire(page), std::runtime_error);
    EXPECT_TRUE(host.saves.empty());
    EXPECT_EQ(host.filenev, "");
    EXPECT_FALSE(fs::exists(dir.Path() / "nincs")) << "a scan does not make the store folder";
}

TEST_F(AttachmentPanelTest, ScanWithoutSaneSaysSoAndChangesNothing) {
    // A library name that cannot be loaded makes the panel behave as if no scanner support were
    // installed.
    panel.SetScannerLibrary("libsane-missing.so.1");
    panel.ScanPage();
    ASSERT_EQ(DialogSeam::Records().size(), 1u);
    EXPECT_EQ(DialogSeam::Records()[0].text, QStringLiteral("Twain is not installed."));
    // The message carries the program's own caption.
    EXPECT_EQ(DialogSeam::Records()[0].caption, QStringLiteral("Velmora.Sz Számla iktatás"));
    EXPECT_TRUE(host.saves.empty());
    EXPECT_EQ(host.filenev, "");
}

TEST_F(AttachmentPanelTest, ViewingNamesWhatIsMissing) {
    // Nothing is handed to the desktop in these cases.
    EXPECT_FALSE(ViewAttachment("", "a.pdf", &window));
    EXPECT_FALSE(ViewAttachment("0000009-1.pdf", "a.pdf", &window));
    // FTP on without the transfer routines handed over: the gap is told and
    // the local store is still looked at.
    AppState.FtpStore = true;
    // With FTP on, the missing download routine gives an error record, and the local store is then
    // looked at and found without the file, so this call adds two records.
    EXPECT_FALSE(ViewAttachment("0000009-1.pdf", "a.pdf", &window));

    ASSERT_EQ(DialogSeam::Records().size(), 4u);
    EXPECT_EQ(DialogSeam::Records()[0].text, QStringLiteral("Nincs melléklet létrehozva"));
    EXPECT_EQ(DialogSeam::Records()[1].text, QStringLiteral("Nem létező állomány"));
    EXPECT_TRUE(DialogSeam::Records()[2].text.startsWith(QStringLiteral("Hiba a letöltés közben.\r\n")));
    EXPECT_EQ(DialogSeam::Records()[3].text, QStringLiteral("Nem létező állomány"));
}

// A file whose name and folder Windows-1250 cannot hold, picked in the file
// dialog: the path reaches the copy as the file system has it; only the
// recorded own name is written without the accents it cannot hold.
TEST_F(AttachmentPanelTest, FileNamedOutsideWindows1250AttachesFromTheDialog) {
    // The test also picks the folder names so that Windows-1250 cannot hold them.
    const fs::path file =
        dir.Write("Letöltések/Számlák año/" + std::string(hostile::kFileNameOutside1250), "%PDF-1.7 año");
    QueueFile(file);
    panel.AttachFile();
    EXPECT_EQ(host.filenev, "0000042-1.pdf");
    // Only the recorded own name is converted to Windows-1250; the stored copy keeps its
    // file-system path and its bytes.
    EXPECT_EQ(host.origfilenev, Utf8ToCp1250("Factura_ano n ç.pdf"));
    EXPECT_EQ(ReadFileBytes(Stored("0000042-1.pdf")), "%PDF-1.7 año");
    EXPECT_TRUE(host.locked);
    EXPECT_EQ(DialogSeam::Records().size(), 1u) << "only the file dialog was shown";
}

// The store's copy comes out short (a full disk, a share that went away):
// the invoice is not recorded, the half file is removed and the user is told.
TEST_F(AttachmentPanelTest, TruncatedStoredCopyIsRefusedAndRecordsNothing) {
    // This writer copies only the first 1000 bytes and still returns no error, so only the panel's
    // size check after the copy can catch the short file.
    panel.SetCopyWriter([](const fs::path& from, const fs::path& to) {
        std::ofstream(to, std::ios::binary) << ReadFileBytes(from).substr(0, 1000);
        return std::error_code();
    });
    EXPECT_FALSE(panel.AttachChosenFile(dir.Write("Számla.pdf", std::string(5000, 'p'))));
    EXPECT_EQ(host.filenev, "");
    EXPECT_EQ(host.origfilenev, "");
    EXPECT_FALSE(host.locked);
    // The short copy is removed, so the store folder is left empty.
    EXPECT_TRUE(fs::is_empty(dir.Path() / "Dok")) << "no half file in the store";
    ASSERT_EQ(DialogSeam::Records().size(), 1u);
    EXPECT_TRUE(DialogSeam::Records()[0].text.startsWith(QStringLiteral("A file másolása nem sikerült: ")));
    // The message gives the bytes written against the source's size, 1000 of 5000.
    EXPECT_TRUE(DialogSeam::Records()[0].text.contains(QStringLiteral("A másolat hiányos: 1000 / 5000 bájt")));
}

// A stored invoice marked executable (copied from a Windows share) is a
// document: the desktop's opener gets the viewing copy, the file never runs.
TEST_F(AttachmentPanelTest, ViewingHandsTheCopyToTheOpenerAndNeverRunsIt) {
    const fs::path ran = dir.Path() / "futott";
    // The stored file is a shell script that creates the marker file if it is ever executed, and
    // the next line marks it executable.
    const fs::path stored = dir.Write("Dok/0000042-1.pdf", "#!/bin/sh\ntouch '" + ran.string() + "'\n");
    fs::permissions(stored, fs::perms::owner_all);
    // Viewing copies the stored file under the store's tmp folder with the person's own name, and
    // that copy is what the opener gets.
    const fs::path viewing = dir.Path() / "Dok" / "tmp" / "Számla.pdf";

    // The decision, without a desktop.
    const ShellCommand command = DocumentOpenCommand(FromFsPath(stored));
    // The file is passed to xdg-open as its only argument, not run as a program of its own.
    EXPECT_EQ(command.program, QStringLiteral("xdg-open"));
    EXPECT_EQ(command.arguments, QStringList{QString::fromStdString(stored.string())});

    // The opener of this test writes down what it was given.
    const fs::path given = dir.Path() / "opener";
    // Writes its first argument to a temporary file and then renames it, so WaitForFile never sees
    // a half-written file.
    const fs::path opener =
        dir.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + given.string() + ".tmp' && /bin/mv '" +
                                      given.string() + ".tmp' '" + given.string() + "'\n");
    fs::permissions(opener, fs::perms::owner_all);
    {
        // The fake opener is found through PATH only while this object lives; the block's end puts
        // PATH back.
        const PathOverride path(dir.Path() / "bin");
        EXPECT_TRUE(ViewAttachment("0000042-1.pdf", Utf8ToCp1250("Számla.pdf"), &window));
        ASSERT_TRUE(WaitForFile(given));
    }
    EXPECT_EQ(ReadFileBytes(given), viewing.string());
    // Leaves time for any run of the script before its marker is looked for.
    QTest::qWait(200);
    EXPECT_FALSE(fs::exists(ran)) << "the attachment was run";
    EXPECT_TRUE(DialogSeam::Records().empty());

    // No opener at all: told, not silently ignored.
    const PathOverride path(dir.Path() / "ures");
    EXPECT_FALSE(ViewAttachment("0000042-1.pdf", Utf8ToCp1250("Számla.pdf"), &window));
    ASSERT_EQ(DialogSeam::Records().size(), 1u);
    EXPECT_TRUE(DialogSeam::Records()[0].text.startsWith(QStringLiteral("A csatolt állomány nem nyitható meg: ")));
    EXPECT_FALSE(fs::exists(ran));
}

}  // namespace
