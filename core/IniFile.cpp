#include "IniFile.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "CodePage.h"
#include "PathText.h"
#include "TextUtil.h"

namespace {

struct Line {
    std::string text;     // as in the file, without the line end
    std::string section;  // for a "[section]" line
    std::string key;      // for a "key=value" line
    bool isSection = false;
    bool isKey = false;
};

// Program texts are Windows-1250; the sources are UTF-8. The folder is
// named, because that is what a clerk or the administrator has to fix.
std::string CannotWrite(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    return Utf8ToCp1250("A(z) ") + path + Utf8ToCp1250(" fájl nem írható. Ellenőrizze, hogy a(z) ") + folder +
           Utf8ToCp1250(" mappa létezik-e és írható-e, és van-e szabad hely a lemezen.");
}

bool SameName(const std::string& a, const std::string& b) { return UpperCaseAscii(a) == UpperCaseAscii(b); }

Line ParseLine(const std::string& text) {
    Line line;
    line.text = text;
    const std::string t = Trim(text);
    if (!t.empty() && t.front() == '[') {
        const size_t close = t.find(']');
        if (close != std::string::npos) {
            line.isSection = true;
            line.section = Trim(t.substr(1, close - 1));
        }
        return line;
    }
    if (!t.empty() && t.front() == ';') return line;  // comment
    const size_t eq = text.find('=');
    if (eq != std::string::npos) {
        line.isKey = true;
        line.key = Trim(text.substr(0, eq));
    }
    return line;
}

// The file's lines; empty when it is missing or cannot be read.
std::vector<Line> Load(const std::string& path) {
    std::vector<Line> lines;
    std::ifstream in(ToFsPath(path), std::ios::binary);
    if (!in) return lines;
    std::ostringstream content;
    content << in.rdbuf();
    const std::string text = content.str();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string one = text.substr(start, end - start);
        if (!one.empty() && one.back() == '\r') one.pop_back();
        lines.push_back(ParseLine(one));
        start = end + 1;
    }
    return lines;
}

// Index of the first line of the section's body (after its header), or
// nullopt; `end` receives the index after the section's last line.
std::optional<size_t> FindSection(const std::vector<Line>& lines, const std::string& section, size_t& end) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].isSection || !SameName(lines[i].section, section)) continue;
        end = i + 1;
        while (end < lines.size() && !lines[end].isSection) ++end;
        return i + 1;
    }
    return std::nullopt;
}

std::optional<std::string> Lookup(const std::string& path, const std::string& section, const std::string& key) {
    const std::vector<Line> lines = Load(path);
    size_t end = 0;
    const std::optional<size_t> body = FindSection(lines, section, end);
    if (!body) return std::nullopt;
    for (size_t i = *body; i < end; ++i) {
        if (lines[i].isKey && SameName(lines[i].key, key)) {
            const std::string& text = lines[i].text;
            return Trim(text.substr(text.find('=') + 1));
        }
    }
    return std::nullopt;
}

void Save(const std::string& path, const std::vector<Line>& lines) {
    std::string content;
    for (const Line& line : lines) content += line.text + "\r\n";
    std::filesystem::path target = ToFsPath(path);
    std::error_code ec;
    // A linked configuration file stays linked: the file behind it is replaced.
    if (std::filesystem::is_symlink(target, ec)) target = std::filesystem::weakly_canonical(target, ec);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    const std::filesystem::file_status previous = std::filesystem::status(target, ec);
    // Written beside the file and renamed over it, so that a failure half-way
    // never leaves a cut-off configuration behind; the passing name is this
    // writer's own, so another program saving at the same moment cannot
    // rename our half-written file into place (or we its).
    const std::filesystem::path temporary = WriterTempPath(target, ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << content;
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, ec);
            throw std::runtime_error(CannotWrite(path));
        }
    }
    if (std::filesystem::exists(previous))  // keep who may read it (passwords live here)
        std::filesystem::permissions(temporary, previous.permissions(), ec);
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        throw std::runtime_error(CannotWrite(path));
    }
}

}  // namespace

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
    return Lookup(path_, section, key).value_or(defaultValue);
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int defaultValue) const {
    const std::optional<std::string> text = Lookup(path_, section, key);
    if (!text || text->empty()) return defaultValue;
    const char* begin = text->data();
    const char* end = begin + text->size();
    if (*begin == '+') ++begin;
    int value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value, 10);
    return (ec == std::errc() && ptr == end) ? value : defaultValue;
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::KeyExists(const std::string& section, const std::string& key) const {
    return Lookup(path_, section, key).has_value();
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) const {
    std::string flat = value;
    for (char& c : flat)
        if (c == '\r' || c == '\n') c = ' ';
    {
        // An existing file that cannot be read must not be replaced by one
        // holding only the new key.
        std::error_code ec;
        const std::filesystem::path target = ToFsPath(path_);
        if (std::filesystem::exists(target, ec) && !std::ifstream(target, std::ios::binary))
            throw std::runtime_error(Utf8ToCp1250("A(z) ") + path_ + Utf8ToCp1250(" fájl nem olvasható."));
    }
    std::vector<Line> lines = Load(path_);
    const Line newLine = ParseLine(key + "=" + flat);
    size_t end = 0;
    const std::optional<size_t> body = FindSection(lines, section, end);
    if (!body) {
        if (!lines.empty() && !Trim(lines.back().text).empty()) lines.push_back(ParseLine(""));
        lines.push_back(ParseLine("[" + section + "]"));
        lines.push_back(newLine);
        Save(path_, lines);
        return;
    }
    for (size_t i = *body; i < end; ++i) {
        if (lines[i].isKey && SameName(lines[i].key, key)) {
            lines[i] = newLine;
            Save(path_, lines);
            return;
        }
    }
    // A new key goes after the section's last non-blank line.
    size_t at = end;
    while (at > *body && Trim(lines[at - 1].text).empty()) --at;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), newLine);
    Save(path_, lines);
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int value) const {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) const {
    WriteString(section, key, value ? "1" : "0");
}
