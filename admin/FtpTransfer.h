#pragma once
// One attachment file to or from the FTP server, with the progress window
// shown meanwhile. Neither routine returns a result: a failure is shown to the
// user in an error box and the caller goes on with its own work.
//
// host is the server text of the settings: "name" uses port 21,
// "name:port" another port (see SplitFtpHost). All texts are program texts
// (Windows-1250).
#include <string>

// Uploads localPath into remoteFolder under the file's own name, replacing a
// remote file of that name; missing remote folders are created.
void FtpUpload(const std::string& localPath, const std::string& host, const std::string& user,
               const std::string& remoteFolder, const std::string& password);

// Downloads remoteName from remoteFolder to localFolder/localName, replacing
// an existing local file once the download is complete.
void FtpDownload(const std::string& remoteName, const std::string& localFolder, const std::string& host,
                 const std::string& localName, const std::string& remoteFolder, const std::string& password,
                 const std::string& user);
