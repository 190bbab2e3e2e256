#include "FtpTransfer.h"

#include <exception>
#include <filesystem>

#include "CodePage.h"
#include "FtpClient.h"
#include "MessageBoxes.h"
#include "PathText.h"
#include "Tfrm_Ftp.h"

namespace {

// Runs one transfer with the progress window open. The window is closed
// before an error is shown, so it cannot stay on top of the error box.
template <typename Transfer>
void RunWithWindow(const char* failureUtf8, Transfer transfer) {
    FtpResult result;
    {
        Tfrm_Ftp window;
        window.Open();
        try {
            result = transfer([&window](std::uint64_t done, std::uint64_t total) { window.ShowProgress(done, total); });
        } catch (const std::exception& error) {  // libcurl could not be set up
            result = FtpResult{false, error.what()};
        }
        window.ResetProgress();
    }
    if (!result.ok) ShowError(Utf8ToCp1250(failureUtf8) + "\r\n" + result.reason);
}

}  // namespace

void FtpUpload(const std::string& localPath, const std::string& host, const std::string& user,
               const std::string& remoteFolder, const std::string& password) {
    RunWithWindow("Hiba a feltöltés közben.", [&](FtpProgress progress) {
        return FtpClient({host, user, password, remoteFolder}, std::move(progress)).Upload(localPath);
    });
}

void FtpDownload(const std::string& remoteName, const std::string& localFolder, const std::string& host,
                 const std::string& localName, const std::string& remoteFolder, const std::string& password,
                 const std::string& user) {
    const std::string localPath = FromFsPath(ToFsPath(localFolder) / ToFsPath(localName));
    RunWithWindow("Hiba a letöltés közben.", [&](FtpProgress progress) {
        return FtpClient({host, user, password, remoteFolder}, std::move(progress)).Download(remoteName, localPath);
    });
}
