/*
 * Tests FtpClient's Upload and Download against a real loopback FTP server that the FtpTestServer
 * fixture starts fresh for each test. Each test puts files into the served root or the scratch
 * folder, runs one transfer through an FtpServer account built by Account(), and then checks the
 * bytes on disk, the FtpResult's ok flag and reason text, and the progress reports that
 * ProgressLog collected. Local paths go to the client as program text made by FromFsPath. Remote
 * folders are given with slashes or backslashes, and remote names in CP1250.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "CodePage.h"
#include "FtpClient.h"
#include "FtpTestServer.h"
#include "PathText.h"

namespace fs = std::filesystem;

namespace {

class FtpClientTest : public ::testing::Test {
protected:
    // The test server's host and its single account, with the given remote folder; the failure
    // test copies the result and changes the password or host.
    FtpServer Account(const std::string& folder) const {
        return {server.Host(), FtpTestServer::User, FtpTestServer::Password, folder};
    }
    // A program text path of a scratch file.
    std::string Local(const std::string& nameUtf8) const {
        // Building the path from the UTF-8 bytes through u8string keeps accented names intact, and
        // FromFsPath then turns it into the text form the client takes.
        return FromFsPath(server.Scratch() / fs::path(std::u8string(nameUtf8.begin(), nameUtf8.end())));
    }
    // The same UTF-8 conversion, but kept as a filesystem path for the test's own reads and
    // writes.
    static fs::path Fs(const fs::path& folder, const std::string& nameUtf8) {
        return folder / fs::path(std::u8string(nameUtf8.begin(), nameUtf8.end()));
    }

    // Constructed with the fixture, so every test gets a new server process and empty folders; the
    // server is stopped when the fixture is destroyed.
    FtpTestServer server;
};

// Keeps every (done, total) pair the client reports; the callback captures this, so the log must
// outlive the FtpClient that uses it.
struct ProgressLog {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> reports;
    FtpProgress Callback() {
        return [this](std::uint64_t done, std::uint64_t total) { reports.emplace_back(done, total); };
    }
    bool ReachedWhole(std::uint64_t size) const {
        // Only the last report counts, and both its numbers must equal the file size; an empty log
        // fails.
        return !reports.empty() && reports.back().first == size && reports.back().second == size;
    }
};

}  // namespace

TEST_F(FtpClientTest, BinaryFileWithAccentedNameGoesUpIntoNewFoldersAndComesBackIdentical) {
    const std::string name = "Számla 2024 ő#1.bin";
    // 3 MiB plus 17 bytes is odd, so it is not a whole number of any power-of-two block, and it is
    // large enough for several progress reports.
    const std::string payload = BinaryPayload(3 * 1024 * 1024 + 17);
    WriteFileBytes(Fs(server.Scratch(), name), payload);

    ProgressLog up;
    // The three folder levels do not exist yet, so the check below shows that the upload created
    // each of them.
    const FtpResult stored = FtpClient(Account("szamlak/2024/bejovo"), up.Callback()).Upload(Local(name));
    ASSERT_TRUE(stored.ok) << stored.reason;
    EXPECT_TRUE(SameBytes(ReadFileBytes(Fs(server.Root() / "szamlak" / "2024" / "bejovo", name)), payload));
    EXPECT_TRUE(up.ReachedWhole(payload.size()));

    fs::create_directories(server.Scratch() / "vissza");
    ProgressLog down;
    const std::string back = FromFsPath(Fs(server.Scratch() / "vissza", "másolat.bin"));
    // Here the same folder is given with backslashes and the name as CP1250 bytes, and the
    // download must still find the file that was uploaded under its UTF-8 name.
    const FtpResult fetched =
        FtpClient(Account("szamlak\\2024\\bejovo"), down.Callback()).Download(Utf8ToCp1250(name), back);
    ASSERT_TRUE(fetched.ok) << fetched.reason;
    EXPECT_TRUE(SameBytes(ReadFileBytes(ToFsPath(back)), payload));
    EXPECT_TRUE(down.ReachedWhole(payload.size()));
    // No partial file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(server.Scratch() / "vissza"), fs::directory_iterator()), 1);
}

TEST_F(FtpClientTest, UploadAndDownloadReplaceExistingFiles) {
    fs::create_directories(server.Root() / "tar");
    // The server copy is longer than the upload, so an exact match afterwards shows it was
    // replaced and not just overwritten in place.
    WriteFileBytes(server.Root() / "tar" / "12.pdf", std::string(5000, 'r'));
    // The CR LF must come through unchanged, which rules out a text-mode transfer.
    WriteFileBytes(server.Scratch() / "12.pdf", "uj tartalom\r\n");
    ASSERT_TRUE(FtpClient(Account("tar")).Upload(Local("12.pdf")).ok);
    EXPECT_EQ(ReadFileBytes(server.Root() / "tar" / "12.pdf"), "uj tartalom\r\n");

    WriteFileBytes(server.Root() / "tar" / "13.pdf", "szerver");
    // The local file is longer than the server's, so the download must replace it rather than
    // append to it or partly overwrite it.
    WriteFileBytes(server.Scratch() / "13.pdf", std::string(9000, 'h'));
    const FtpResult fetched = FtpClient(Account("tar")).Download("13.pdf", Local("13.pdf"));
    ASSERT_TRUE(fetched.ok) << fetched.reason;
    EXPECT_EQ(ReadFileBytes(server.Scratch() / "13.pdf"), "szerver");
}

TEST_F(FtpClientTest, EmptyFileAndLoginFolder) {
    WriteFileBytes(server.Scratch() / "ures.txt", "");
    // An empty folder means the login folder, so the file lands directly in the served root.
    ASSERT_TRUE(FtpClient(Account("")).Upload(Local("ures.txt")).ok);
    ASSERT_TRUE(fs::exists(server.Root() / "ures.txt"));
    EXPECT_EQ(fs::file_size(server.Root() / "ures.txt"), 0u);
    // "/" reaches the same file in the login folder.
    const FtpResult fetched = FtpClient(Account("/")).Download("ures.txt", Local("ures2.txt"));
    ASSERT_TRUE(fetched.ok) << fetched.reason;
    EXPECT_EQ(fs::file_size(server.Scratch() / "ures2.txt"), 0u);
}

TEST_F(FtpClientTest, FailuresGiveTheReasonAndKeepTheLocalCopy) {
    WriteFileBytes(server.Root() / "van.pdf", "x");
    WriteFileBytes(server.Scratch() / "helyi.pdf", "korabbi masolat");
    FtpServer wrongPassword = Account("");
    wrongPassword.password = "rossz";
    FtpServer down = Account("");
    // A port that was free a moment ago, so the connection is refused.
    down.host = "127.0.0.1:" + std::to_string(FtpTestServer::FreePort());

    struct Case {
        const char* what;
        FtpServer account;
        std::string remote;
        std::vector<std::string> reasonParts;
    };
    // Each case lists substrings the reason must contain; 530 and 550 are the FTP reply codes for
    // a refused login and an unavailable file or folder.
    const Case cases[] = {
        {"server down", down, "van.pdf", {"Couldn't connect to server"}},
        {"wrong password", wrongPassword, "van.pdf", {"Login denied", "530"}},
        {"missing file", Account(""), "nincs.pdf", {"Remote file not found", "550"}},
        {"missing folder", Account("nincs/ilyen"), "van.pdf", {"550"}},
    };
    for (const Case& c : cases) {
        // Every failing download targets an existing local file, to show that a failure leaves it
        // alone.
        const FtpResult result = FtpClient(c.account).Download(c.remote, Local("helyi.pdf"));
        EXPECT_FALSE(result.ok) << c.what;
        for (const std::string& part : c.reasonParts)
            EXPECT_NE(result.reason.find(part), std::string::npos) << c.what << ": " << result.reason;
        // libcurl's error buffer can hold a stale text from the data port set-up.
        EXPECT_EQ(result.reason.find("inet_ntop"), std::string::npos) << c.what << ": " << result.reason;
        EXPECT_EQ(ReadFileBytes(server.Scratch() / "helyi.pdf"), "korabbi masolat") << c.what;
        // The side file named with ".ftp-part" must not remain after a failure.
        EXPECT_FALSE(fs::exists(server.Scratch() / "helyi.pdf.ftp-part")) << c.what;
    }

    // A refused upload must report the 530 reply and must not create the file on the server.
    const FtpResult upload = FtpClient(wrongPassword).Upload(Local("helyi.pdf"));
    EXPECT_FALSE(upload.ok);
    EXPECT_NE(upload.reason.find("530"), std::string::npos) << upload.reason;
    EXPECT_FALSE(fs::exists(server.Root() / "helyi.pdf"));
}

TEST_F(FtpClientTest, LocalProblemsAreReportedWithoutConnecting) {
    const FtpResult upload = FtpClient(Account("")).Upload(Local("nincs.pdf"));
    EXPECT_FALSE(upload.ok);
    // The reason is exactly the fixed CP1250 text followed by the program-text path.
    EXPECT_EQ(upload.reason, Utf8ToCp1250("A helyi állomány nem olvasható: ") + Local("nincs.pdf"));

    WriteFileBytes(server.Root() / "van.pdf", "x");
    // The folder "nincs" does not exist under the scratch folder, so the local file cannot be
    // created.
    const std::string into = FromFsPath(server.Scratch() / "nincs" / "van.pdf");
    const FtpResult download = FtpClient(Account("")).Download("van.pdf", into);
    EXPECT_FALSE(download.ok);
    EXPECT_EQ(download.reason, Utf8ToCp1250("A helyi állomány nem hozható létre: ") + into);
}
