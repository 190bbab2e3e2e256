/*
 * Checks that attaching a file with FTP storage on sends the store's copy to a test FTP server
 * under its stored name, and that an unreachable server is reported while the file still lands in
 * the local store. Each test starts from reset dialog records and settings, with the upload and
 * download routines handed over and the FTP user, password and folder set; the test then picks the
 * host. The panel works through a host whose save always returns row id 77, so stored names come
 * out as 0000077-1 plus the source's extension.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "AppState.h"
#include "AttachmentFtp.h"
#include "AttachmentPanel.h"
#include "DialogSeam.h"
#include "FtpTestServer.h"
#include "FtpTransfer.h"
#include "PathText.h"
#include "TestFolder.h"

namespace fs = std::filesystem;

namespace {

// Minimal host for the FTP tests: the entry is never new, the duplicate question is always
// answered yes, and the save always yields id 77.
class FtpHost : public AttachmentHost {
public:
    std::string filenev, origfilenev;
    std::string InvoiceNumber() const override { return "F-1"; }
    bool IsNewEntry() const override { return false; }
    bool ConfirmInvoiceNumber() override { return true; }
    long long SaveRowForAttachment(bool) override { return 77; }
    std::string StoredName() const override { return filenev; }
    void SetAttachment(const std::string& stored, const std::string& own) override {
        filenev = stored;
        origfilenev = own;
    }
    void LockInvoiceNumber() override {}
};

class AttachmentFtpTest : public ::testing::Test {
protected:
    void SetUp() override {
        DialogSeam::Reset();
        AppState = TBeall{};
        // What the program's start-up hands over.
        SetAttachmentFtp({FtpUpload, FtpDownload});
        AppState.StorePath = FromFsPath(dir.Path() / "Dok");
        fs::create_directories(dir.Path() / "Dok");
        AppState.FtpStore = true;
        AppState.FtpUser = FtpTestServer::User;
        AppState.FtpPassword = FtpTestServer::Password;
        AppState.FtpFolder = "dok";
    }
    void TearDown() override {
        // Taking the routines back keeps later tests, which expect no FTP transfer routines, from
        // inheriting them.
        SetAttachmentFtp({});
        DialogSeam::Reset();
        AppState = TBeall{};
    }
    TestFolder dir;
    FtpHost host;
    QWidget window;
    // The label is parented to the window, which deletes it; members are built in declaration
    // order, so the panel is given an existing host, label and window.
    QLabel* preview = new QLabel(&window);
    AttachmentPanel panel{host, preview, &window};
};

TEST_F(AttachmentFtpTest, AttachedFileIsUploadedUnderItsStoredName) {
    FtpTestServer server;
    AppState.FtpHost = server.Host();
    const std::string bytes = BinaryPayload(70000);
    const fs::path file = dir.Write("Számla 7.pdf", bytes);
    ASSERT_TRUE(panel.AttachChosenFile(file));
    EXPECT_EQ(host.filenev, "0000077-1.pdf");
    EXPECT_TRUE(SameBytes(ReadFileBytes(server.Root() / "dok" / "0000077-1.pdf"), bytes));
    // Any dialog at all, an upload error included, fails the test and prints its text.
    for (const auto& r : DialogSeam::Records()) ADD_FAILURE() << r.text.toStdString();
}

TEST_F(AttachmentFtpTest, UnreachableServerIsToldAndTheFileIsStoredLocally) {
    // A port the server helper reports as free, so no FTP server answers the upload there.
    AppState.FtpHost = "127.0.0.1:" + std::to_string(FtpTestServer::FreePort());
    ASSERT_TRUE(panel.AttachChosenFile(dir.Write("a.txt", "local")));
    EXPECT_EQ(host.filenev, "0000077-1.txt");
    EXPECT_EQ(ReadFileBytes(dir.Path() / "Dok" / "0000077-1.txt"), "local");
    bool told = false;
    // The upload error may come among other records, so any record starting with that text counts.
    for (const auto& r : DialogSeam::Records())
        told = told || r.text.startsWith(QStringLiteral("Hiba a feltöltés közben.\r\n"));
    EXPECT_TRUE(told);
}

}  // namespace
