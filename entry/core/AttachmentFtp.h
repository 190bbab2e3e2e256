#pragma once
// The FTP copy of the document store. The transfer routines live in the
// administration subsystem, which comes after this one in the build; the
// program's start-up hands them over here (SetAttachmentFtp with FtpUpload
// and FtpDownload), so this subsystem does not depend on that one.
#include <functional>
#include <string>

struct AttachmentFtp {
    // (localPath, host, user, remoteFolder, password)
    std::function<void(const std::string&, const std::string&, const std::string&, const std::string&,
                       const std::string&)>
        upload;
    // (remoteName, localFolder, host, localName, remoteFolder, password, user)
    std::function<void(const std::string&, const std::string&, const std::string&, const std::string&,
                       const std::string&, const std::string&, const std::string&)>
        download;
};

void SetAttachmentFtp(AttachmentFtp routines);
const AttachmentFtp& AttachmentFtpRoutines();

// Uploads a stored file / fetches a stored file into the store folder with
// the FTP settings of AppState. Without routines handed over they report
// the gap the way a failed transfer would (the returned message, "" when
// the transfer was handed on).
std::string UploadStoredFile(const std::string& localPath);
std::string DownloadStoredFile(const std::string& storedName);
