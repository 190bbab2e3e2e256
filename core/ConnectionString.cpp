/*
 * Reads and writes the six ';'-separated fields of a connection, checks whether they can be
 * stored, and holds the program's single port rule. Parse and the text forms only round-trip when
 * Refusal finds nothing, since a ';' in a field would shift every later field. ParsePort is shared
 * by Refusal, connection setup and the probes, so all three agree on what a port is.
 */
#include "ConnectionString.h"

#include <charconv>

#include "CodePage.h"
#include "TextUtil.h"

ConnectionString ConnectionString::Parse(const std::string& text) {
    ConnectionString c;
    c.Database = SplitField(";", text, 1);
    c.Host = SplitField(";", text, 2);
    c.Port = SplitField(";", text, 3);
    c.User = SplitField(";", text, 4);
    c.Password = SplitField(";", text, 5);
    c.DisplayName = SplitField(";", text, 6);
    return c;
}

std::string ConnectionString::FirstRunText() const {
    // Example: database "db", host "h", port "3306", user "u", password "p" and name "N" give
    // "db;h;3306;u;p;N".
    return Database + ";" + Host + ";" + Port + ";" + User + ";" + Password + ";" + DisplayName;
}

std::string ConnectionString::StorageText() const { return FirstRunText() + ";"; }

namespace {

bool HasControlChar(const std::string& text) {
    for (const unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

}  // namespace

std::string ConnectionString::Refusal() const {
    // Named as a clerk knows them from the first-run dialog, in its order.
    const struct {
        const std::string& value;
        const char* utf8Name;
    } fields[] = {
        {Host, "A kiszolgáló neve"},
        {User, "A felhasználónév"},
        {Password, "A jelszó"},
        {Database, "Az adatbázis neve"},
        {DisplayName, "Az adatbázis megjelenített neve"},
        {Port, "A port"},
    };
    // Fields are checked in dialog order and the first problem found is returned, so a ';' in the
    // host is reported before a bad port.
    for (const auto& f : fields) {
        if (f.value.find(';') != std::string::npos)
            return Utf8ToCp1250(f.utf8Name) +
                   Utf8ToCp1250(" nem tartalmazhat pontosvesszőt (;), mert az választja el a kapcsolat adatait.");
        if (HasControlChar(f.value))
            return Utf8ToCp1250(f.utf8Name) + Utf8ToCp1250(" nem tartalmazhat vezérlőkaraktert (pl. tabulátort).");
    }
    unsigned port = 0;
    // Checked last, so a port such as "33;06" gets the separator message rather than the port
    // message.
    if (!ParsePort(Port, port)) return BadPortMessage(Port);
    return {};
}

bool ParsePort(const std::string& text, unsigned& port) {
    // Trimmed first because from_chars refuses leading blanks; it also accepts no sign, so "+80"
    // and "-1" are refused.
    const std::string trimmed = Trim(text);
    if (trimmed.empty()) return false;
    unsigned value = 0;
    const char* end = trimmed.data() + trimmed.size();
    auto [ptr, ec] = std::from_chars(trimmed.data(), end, value);
    // ptr != end refuses trailing text such as "80a"; a value too large for unsigned gives an
    // error code; 70000 parses but exceeds 65535.
    if (ec != std::errc() || ptr != end || value > 65535) return false;
    // port is written only on success.
    port = value;
    return true;
}

std::string BadPortMessage(const std::string& text) {
    return "\"" + text + "\"" + Utf8ToCp1250(" nem érvényes portszám: 0 és 65535 közötti egész számot kell megadni.");
}
