/*
 * Forwards store uploads and downloads to the FTP routines handed over at start-up, passing
 * AppState's FTP settings. An unset routine yields a Windows-1250 message instead; an empty return
 * means the transfer was handed on.
 */
#include "AttachmentFtp.h"

#include "AppState.h"
#include "CodePage.h"

namespace {

AttachmentFtp& Routines() {
    // Built on first use, so SetAttachmentFtp works before any transfer.
    static AttachmentFtp routines;
    return routines;
}

std::string Missing(const char* what) {
    return Utf8ToCp1250(what) + "\r\n" + Utf8ToCp1250("Az FTP átvitel nem érhető el ebben a programban.");
}

}  // namespace

void SetAttachmentFtp(AttachmentFtp routines) { Routines() = std::move(routines); }

const AttachmentFtp& AttachmentFtpRoutines() { return Routines(); }

std::string UploadStoredFile(const std::string& localPath) {
    if (!Routines().upload) return Missing("Hiba a feltöltés közben.");
    Routines().upload(localPath, AppState.FtpHost, AppState.FtpUser, AppState.FtpFolder, AppState.FtpPassword);
    return {};
}

std::string DownloadStoredFile(const std::string& storedName) {
    if (!Routines().download) return Missing("Hiba a letöltés közben.");
    // The stored name is both the remote and the local name.
    Routines().download(storedName, AppState.StorePath, AppState.FtpHost, storedName, AppState.FtpFolder,
                        AppState.FtpPassword, AppState.FtpUser);
    return {};
}
