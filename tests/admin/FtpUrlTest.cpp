#include <gtest/gtest.h>

#include "CodePage.h"
#include "FtpUrl.h"

TEST(FtpUrl, ServerTextGivesHostAndPort) {
    struct Case {
        std::string text, host;
        unsigned port;
    };
    // Spaces are trimmed around both the host and the port, and brackets are kept. A port part of
    // 0, 70000 or "21x" is not taken, so the whole text stays as the host with port 21.
    const Case cases[] = {
        {"ftp.velmora.hu", "ftp.velmora.hu", 21},
        {" ftp.velmora.hu ", "ftp.velmora.hu", 21},
        {"127.0.0.1:2121", "127.0.0.1", 2121},
        {"ftp.velmora.hu : 990", "ftp.velmora.hu", 990},
        {"[::1]:2121", "[::1]", 2121},
        {"[::1]", "[::1]", 21},
        {"::1", "::1", 21},        // bare IPv6: no port part
        {"host:0", "host:0", 21},  // not a port: kept, so the connection fails
        {"host:70000", "host:70000", 21},
        {"host:21x", "host:21x", 21},
        {"", "", 21},
    };
    for (const Case& c : cases) {
        const FtpHostPort got = SplitFtpHost(c.text);
        EXPECT_EQ(got.host, c.host) << c.text;
        EXPECT_EQ(got.port, c.port) << c.text;
    }
}

TEST(FtpUrl, FolderLevelsAndNamesAreEscaped) {
    struct Case {
        std::string folder, name, url;
    };
    // Backslashes count as slashes, and repeated or trailing separators collapse. A leading
    // separator gives %2F, which makes the path start at the server's root and not at the login
    // folder. Reserved characters are percent-escaped, and CP1250 text is escaped as UTF-8 bytes.
    const Case cases[] = {
        {"", "1.pdf", "ftp://h:21/1.pdf"},
        {"szamlak", "1.pdf", "ftp://h:21/szamlak/1.pdf"},
        {"szamlak/2024/", "1.pdf", "ftp://h:21/szamlak/2024/1.pdf"},
        {"szamlak\\2024", "1.pdf", "ftp://h:21/szamlak/2024/1.pdf"},
        {"szamlak//2024", "1.pdf", "ftp://h:21/szamlak/2024/1.pdf"},
        {"/srv/szamlak", "1.pdf", "ftp://h:21/%2F/srv/szamlak/1.pdf"},
        {"\\srv", "1.pdf", "ftp://h:21/%2F/srv/1.pdf"},
        {"a b#?%", "x y.pdf", "ftp://h:21/a%20b%23%3F%25/x%20y.pdf"},
        {Utf8ToCp1250("számlák"), Utf8ToCp1250("ő.pdf"), "ftp://h:21/sz%C3%A1ml%C3%A1k/%C5%91.pdf"},
    };
    for (const Case& c : cases) EXPECT_EQ(FtpUrl("h", c.folder, c.name), c.url) << c.folder;
    // A host that already has a port keeps it as given; otherwise ":21" is added.
    EXPECT_EQ(FtpUrl("127.0.0.1:2121", "", "a"), "ftp://127.0.0.1:2121/a");
}
