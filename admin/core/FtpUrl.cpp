#include "FtpUrl.h"

#include <cctype>
#include <charconv>

#include "CodePage.h"

namespace {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// 0 when the text is not a usable port number.
unsigned ParsePort(const std::string& text) {
    unsigned port = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, port);
    // from_chars takes no sign or blanks, so "+21", "21a" and "70000" all give 0.
    if (text.empty() || ec != std::errc() || ptr != end || port == 0 || port > 65535) return 0;
    return port;
}

// Percent-encodes one path level (UTF-8 bytes), so blanks, '#', '?', '%'
// and accented letters reach the server as they are.
std::string EscapeLevel(const std::string& cp1250) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : ToUtf8(cp1250)) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // Example: 'é' becomes the UTF-8 bytes C3 A9, written as "%C3%A9"; a blank becomes
            // "%20".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

FtpHostPort SplitFtpHost(const std::string& hostText) {
    const std::string text = Trim(hostText);
    FtpHostPort result{text, 21};
    std::string portText;
    // Example: "[::1]:2121" gives host "[::1]" and port 2121, while "[::1]x" is kept whole as the
    // host.
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find(']');
        if (close == std::string::npos) return result;
        result.host = text.substr(0, close + 1);
        if (close + 1 == text.size()) return result;
        if (text[close + 1] != ':') {
            result.host = text;
            return result;
        }
        portText = text.substr(close + 2);
    } else {
        const auto colon = text.find(':');
        // A second colon marks a bare IPv6 address such as "fe80::1", which is kept whole on port
        // 21.
        if (colon == std::string::npos || text.find(':', colon + 1) != std::string::npos) return result;
        result.host = text.substr(0, colon);
        portText = text.substr(colon + 1);
    }
    if (const unsigned port = ParsePort(Trim(portText)); port != 0) {
        result.host = Trim(result.host);
        result.port = port;
    } else {
        result.host = text;
    }
    return result;
}

std::string FtpUrl(const std::string& hostText, const std::string& folder, const std::string& fileName) {
    const FtpHostPort server = SplitFtpHost(hostText);
    std::string url = "ftp://" + server.host + ":" + std::to_string(server.port) + "/";
    // A leading "%2F" level makes the first CWD go to the server's root.
    if (!folder.empty() && (folder.front() == '/' || folder.front() == '\\')) url += "%2F/";
    std::string level;
    // The appended '/' flushes the last level, and empty levels from doubled separators are
    // skipped. Example: "a\b//c" gives "a/b/c/".
    for (const char c : folder + "/") {
        if (c == '/' || c == '\\') {
            if (!level.empty()) url += EscapeLevel(level) + "/";
            level.clear();
        } else {
            level += c;
        }
    }
    return url + EscapeLevel(fileName);
}
