/*
 * Tests FtpUpload and FtpDownload, which run a transfer under the Tfrm_Ftp progress window and
 * report failures as message boxes. DialogSeam records every box and answers it with the buttons
 * queued beforehand. While a transfer runs, WindowWatch samples the visible progress window from a
 * timer. Afterwards FtpWindowsLeft checks that the window is gone. The last test drives Tfrm_Ftp's
 * bar directly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressBar>
#include <QTimer>
#include <filesystem>

#include "CodePage.h"
#include "DialogSeam.h"
#include "FtpTestServer.h"
#include "FtpTransfer.h"
#include "PathText.h"
#include "Tfrm_Ftp.h"
#include "UiText.h"

namespace fs = std::filesystem;

namespace {

// Watches the progress window while a transfer runs (the transfer lets the
// event loop run from its progress reports).
struct WindowWatch {
    // A zero-interval timer fires whenever the event loop runs, which during a transfer happens at
    // its progress reports.
    QTimer timer;
    int windowsSeen = 0;
    QString caption;
    bool onTop = false;
    bool reachedEnd = false;
    // Stays -1 until a window is sampled; it is printed when reachedEnd fails.
    int lastMaximum = -1;

    WindowWatch() {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* window = qobject_cast<Tfrm_Ftp*>(w);
                if (!window || !window->isVisible()) continue;
                ++windowsSeen;
                caption = window->windowTitle();
                onTop = window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                const QProgressBar* bar = window->Bar();
                lastMaximum = bar->maximum();
                // Set once the bar has a positive maximum and stands at it.
                if (bar->maximum() > 0 && bar->value() == bar->maximum()) reachedEnd = true;
            }
        });
        timer.start();
    }
};

int FtpWindowsLeft() {
    // Windows freed with deleteLater stay top-level until the deferred deletes run, so those are
    // flushed before counting.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Tfrm_Ftp*>(w)) ++count;
    return count;
}

class FtpTransferTest : public ::testing::Test {
protected:
    // Reset on both sides so that queued answers and records never carry over between tests.
    void SetUp() override { DialogSeam::Reset(); }
    void TearDown() override { DialogSeam::Reset(); }

    static std::string Text(const fs::path& path) { return FromFsPath(path); }

    FtpTestServer server;
};

}  // namespace

TEST_F(FtpTransferTest, UploadThenDownloadShowsTheWindowAndNoMessage) {
    const std::string payload = BinaryPayload(2 * 1024 * 1024);
    const fs::path store = server.Scratch() / "tar";
    fs::create_directories(store);
    WriteFileBytes(store / u8"12 számla.pdf", payload);

    {
        WindowWatch watch;
        // Argument order: local file, host, user, remote folder, password.
        FtpUpload(Text(store / u8"12 számla.pdf"), server.Host(), FtpTestServer::User, "iktato/2024",
                  FtpTestServer::Password);
        EXPECT_GT(watch.windowsSeen, 0);
        EXPECT_EQ(watch.caption, QStringLiteral("FTP kommunikáció"));
        EXPECT_TRUE(watch.onTop);
        EXPECT_TRUE(watch.reachedEnd) << watch.lastMaximum;
    }
    EXPECT_TRUE(DialogSeam::Records().empty());
    EXPECT_EQ(FtpWindowsLeft(), 0);
    EXPECT_TRUE(SameBytes(ReadFileBytes(server.Root() / "iktato" / "2024" / u8"12 számla.pdf"), payload));

    // The local copy is removed so that the download has to create it again.
    fs::remove(store / u8"12 számla.pdf");
    {
        WindowWatch watch;
        // This call takes the password before the user, the opposite of FtpUpload, and both names
        // are given as CP1250 text.
        FtpDownload(Utf8ToCp1250("12 számla.pdf"), Text(store), server.Host(), Utf8ToCp1250("12 számla.pdf"),
                    "iktato/2024", FtpTestServer::Password, FtpTestServer::User);
        EXPECT_TRUE(watch.reachedEnd) << watch.lastMaximum;
    }
    EXPECT_TRUE(DialogSeam::Records().empty());
    EXPECT_EQ(FtpWindowsLeft(), 0);
    EXPECT_TRUE(SameBytes(ReadFileBytes(store / u8"12 számla.pdf"), payload));
}

TEST_F(FtpTransferTest, FailuresAreShownAsErrorBoxesWithTheReason) {
    WriteFileBytes(server.Scratch() / "1.pdf", "pdf");
    // A port nothing listens on, to make the first upload fail to connect.
    const std::string down = "127.0.0.1:" + std::to_string(FtpTestServer::FreePort());

    // One Ok is queued for each expected error box; every failing call uses one.
    DialogSeam::QueueButton(QMessageBox::Ok);
    FtpUpload(Text(server.Scratch() / "1.pdf"), down, FtpTestServer::User, "", FtpTestServer::Password);
    DialogSeam::QueueButton(QMessageBox::Ok);
    FtpUpload(Text(server.Scratch() / "1.pdf"), server.Host(), FtpTestServer::User, "", "rossz");
    DialogSeam::QueueButton(QMessageBox::Ok);
    FtpDownload("nincs.pdf", Text(server.Scratch()), server.Host(), "nincs.pdf", "", FtpTestServer::Password,
                FtpTestServer::User);

    const auto& shown = DialogSeam::Records();
    ASSERT_EQ(shown.size(), 3u);
    const QString upload = QStringLiteral("Hiba a feltöltés közben.\r\n");
    const QString download = QStringLiteral("Hiba a letöltés közben.\r\n");
    // The box text is a fixed first line, CR LF, then the client's reason. The connect failure is
    // compared whole, and the others only by prefix because the server's reply text follows.
    EXPECT_EQ(shown[0].text, upload + QStringLiteral("Couldn't connect to server"));
    EXPECT_TRUE(shown[1].text.startsWith(upload + QStringLiteral("Login denied\r\n530")))
        << shown[1].text.toStdString();
    EXPECT_TRUE(shown[2].text.startsWith(download + QStringLiteral("Remote file not found\r\n550")))
        << shown[2].text.toStdString();
    for (const auto& record : shown) {
        EXPECT_EQ(record.caption, QStringLiteral("Hiba"));
        EXPECT_EQ(record.icon, QMessageBox::Critical);
    }
    // A failed download leaves no local file behind.
    EXPECT_FALSE(fs::exists(server.Scratch() / "nincs.pdf"));
    EXPECT_EQ(FtpWindowsLeft(), 0);
}

TEST(Tfrm_Ftp, BarFollowsTheBytesAndReturnsToZero) {
    Tfrm_Ftp window;
    window.ShowProgress(0, 1000);
    EXPECT_EQ(window.Bar()->maximum(), 1000);
    window.ShowProgress(400, 1000);
    EXPECT_EQ(window.Bar()->value(), 400);
    // Beyond the bar's int range both ends are scaled alike.
    const std::uint64_t big = 6ull * 1024 * 1024 * 1024;
    window.ShowProgress(big / 2, big);
    EXPECT_GT(window.Bar()->maximum(), 0);
    // Half the bytes must show as half of the scaled maximum.
    EXPECT_EQ(window.Bar()->value(), window.Bar()->maximum() / 2);
    window.ShowProgress(big, big);
    EXPECT_EQ(window.Bar()->value(), window.Bar()->maximum());
    window.ResetProgress();
    EXPECT_EQ(window.Bar()->value(), 0);
}
