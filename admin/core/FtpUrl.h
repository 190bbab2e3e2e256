#pragma once
// Where a transfer goes: the server text of the settings and the remote
// folder turned into an ftp:// URL for libcurl. Inputs are program texts
// (Windows-1250); names travel to the server as UTF-8.
#include <string>

struct FtpHostPort {
    std::string host;
    unsigned port = 21;
};

// The settings hold one text for the server: "name", "name:port",
// "[IPv6]" or "[IPv6]:port" (port 21 when none is given). A bare IPv6
// address has several colons and is taken whole. Surrounding blanks are
// ignored. A port part that is not a number from 1 to 65535 is left in the
// host, so the connection fails with a reason instead of going elsewhere.
FtpHostPort SplitFtpHost(const std::string& hostText);

// The URL of fileName in folder on the server. The folder's levels may be
// separated by '/' or '\'; each level becomes its own CWD. A folder starting
// with a separator is taken from the server's root, otherwise from the
// account's login folder; an empty folder is the login folder itself.
std::string FtpUrl(const std::string& hostText, const std::string& folder, const std::string& fileName);
