#pragma once
// Moves one file to or from an FTP server over its own connection: active
// mode, binary transfers, the account's login right after connecting, the
// remote folder entered level by level. Texts are program texts
// (Windows-1250); file and folder names travel to the server as UTF-8.
#include <cstdint>
#include <functional>
#include <string>

struct FtpServer {
    std::string host;  // "name" or "name:port" (see SplitFtpHost)
    std::string user;  // empty: anonymous login
    std::string password;
    std::string folder;  // remote folder (see FtpUrl)
};

struct FtpResult {
    bool ok = false;
    std::string reason;  // why it failed: libcurl's text and the server's reply
};

// Bytes moved so far and the bytes to move in all (0 while unknown).
using FtpProgress = std::function<void(std::uint64_t done, std::uint64_t total)>;

class FtpClient {
public:
    explicit FtpClient(FtpServer server, FtpProgress progress = {});

    // Stores the local file in the remote folder under the file's own name,
    // replacing a remote file of that name; missing folders are created.
    FtpResult Upload(const std::string& localPath) const;

    // Fetches remoteName from the remote folder into localPath, replacing an
    // existing file only once the whole file has arrived: a failed download
    // leaves an earlier local copy as it was and no partial file behind.
    FtpResult Download(const std::string& remoteName, const std::string& localPath) const;

private:
    FtpServer server_;
    FtpProgress progress_;
};
