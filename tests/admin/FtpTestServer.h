#pragma once
// A loopback FTP server (pyftpdlib from Debian's python3) serving a fresh
// temporary folder with write rights for one account, for the life of the
// object. The test's transfers land in root().
#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <string>

#include "FileBytes.h"
#include "ScratchDir.h"

class FtpTestServer {
public:
    static constexpr const char* User = "velmora";
    static constexpr const char* Password = "titok";

    FtpTestServer();
    ~FtpTestServer();
    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;

    // "127.0.0.1:port", the server text the program's settings would hold.
    std::string Host() const;
    const std::filesystem::path& Root() const { return root_; }
    // A private scratch folder beside the served root.
    const std::filesystem::path& Scratch() const { return scratch_; }

    // A loopback port nothing listens on at the moment.
    static unsigned FreePort();

private:
    bool Start();
    void Stop();

    ScratchDir folder_;  // holds the served root, the scratch folder and the log
    std::filesystem::path base_;
    std::filesystem::path root_;
    std::filesystem::path scratch_;
    unsigned port_ = 0;
    pid_t pid_ = -1;
};

// Compares without printing the bytes: a diff of megabytes of binary data
// would take the test down instead of failing it.
::testing::AssertionResult SameBytes(const std::string& got, const std::string& expected);
// Bytes with every value 0..255, CR, LF, CR LF, NUL and 0xFF runs, size bytes long.
std::string BinaryPayload(std::size_t size);
