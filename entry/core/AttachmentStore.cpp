#include "AttachmentStore.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "CodePage.h"
#include "PathText.h"

namespace fs = std::filesystem;

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The system's reason, as a program text.
std::string Reason(const std::error_code& ec) { return Utf8ToCp1250(ec.message()); }

std::string CopyFailed(const std::string& target, const std::string& reason) {
    return Utf8ToCp1250("A file másolása nem sikerült: ") + Quoted(target) + "\r\n" + reason;
}

}  // namespace

std::string FileNameOnly(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

namespace {

// Base letters of U+00C0 .. U+017F, for the letters Windows-1250 lacks.
constexpr char kBaseLetters[] =
    "AAAAAAACEEEEIIIIDNOOOOO_OUUUUY_s"
    "aaaaaaaceeeeiiiidnooooo_ouuuuy_y"
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUu"
    "UuWwYyYZzZzZzs";
static_assert(sizeof kBaseLetters - 1 == 0x180 - 0xC0);

// The length of the UTF-8 sequence at text[i] and its code point; length 0
// for a byte that starts no valid sequence.
size_t DecodeUtf8(const std::string& text, size_t i, char32_t& code) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    if (lead < 0x80)
        length = 1;
    else if (lead >= 0xC2 && lead < 0xE0)
        length = 2;
    else if (lead >= 0xE0 && lead < 0xF0)
        length = 3;
    else if (lead >= 0xF0 && lead < 0xF5)
        length = 4;
    if (length == 0 || i + length > text.size()) return 0;
    code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    return length;
}

}  // namespace

std::string DisplayFileName(const fs::path& file) {
    const std::u8string u8 = file.filename().u8string();
    const std::string name(u8.begin(), u8.end());
    std::string shown;
    for (size_t i = 0; i < name.size();) {
        char32_t code = 0;
        const size_t length = DecodeUtf8(name, i, code);
        if (length == 0) {  // a name in some other encoding: one byte, one mark
            shown += '_';
            ++i;
            continue;
        }
        const std::string letter = Utf8ToCp1250(name.substr(i, length));
        i += length;
        if (letter != "?" || code == U'?')
            shown += letter;
        else if (code >= 0xC0 && code < 0x180)
            shown += kBaseLetters[code - 0xC0];
        else
            shown += '_';
    }
    return shown;
}

std::string FileExtension(const std::string& path) {
    const std::string name = FileNameOnly(path);
    const auto dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string AttachmentName(long long iktato, const std::string& fileName) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%07lld", iktato);
    return std::string(digits) + "-1" + FileExtension(fileName);
}

std::string StoreFilePath(const std::string& storePath, const std::string& storedName) {
    if (!storePath.empty() && storePath.back() == '/') return storePath + storedName;
    return storePath + "/" + storedName;
}

std::string StoreTmpFolder(const std::string& storePath) { return StoreFilePath(storePath, "tmp"); }

std::string EnsureStoreFolder(const std::string& storePath) {
    // An empty store path would otherwise mean the program's working folder.
    if (storePath.empty())
        return Utf8ToCp1250("Nincs megadva a mentés útvonal, a csatolt file-ok helye. Adja meg a beállításokban.");
    const fs::path folder = ToFsPath(storePath);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) fs::create_directories(folder, ec);
    if (fs::is_directory(folder, ec)) return {};
    return Utf8ToCp1250("Nem létező mentés útvonal: \"") + storePath + "\"";
}

std::error_code CopyWholeFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::none, ec);
    return ec;
}

std::string CopyFileChecked(const fs::path& source, const std::string& target, const FileWriter& writer) {
    const fs::path to = ToFsPath(target);
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) return Utf8ToCp1250("Nem létező állomány: ") + Quoted(FromFsPath(source));
    // The file picked may already be the stored copy itself.
    if (fs::exists(to, ec) && fs::equivalent(source, to, ec)) return {};
    const std::uintmax_t size = fs::file_size(source, ec);
    if (ec) return CopyFailed(target, Reason(ec));

    // Written beside the target under a passing name of this writer's own and
    // renamed over it once complete, so a failure leaves neither a half file
    // nor a lost one.
    const fs::path part = WriterTempPath(to, ".part");
    ec = writer(source, part);
    if (ec) {
        const std::string reason = Reason(ec);
        fs::remove(part, ec);
        return CopyFailed(target, reason);
    }
    const std::uintmax_t written = fs::file_size(part, ec);
    if (ec || written != size) {
        fs::remove(part, ec);
        return CopyFailed(target, Utf8ToCp1250("A másolat hiányos: ") + std::to_string(written) + " / " +
                                      std::to_string(size) + Utf8ToCp1250(" bájt került át."));
    }
    // A document is never a program here, whatever mode it was copied with.
    fs::permissions(part, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::remove, ec);
    fs::rename(part, to, ec);
    if (ec) {
        const std::string reason = Reason(ec);
        fs::remove(part, ec);
        return CopyFailed(target, reason);
    }
    return {};
}

std::string CopyIntoStore(const fs::path& source, const std::string& storePath, const std::string& storedName,
                          const FileWriter& writer) {
    return CopyFileChecked(source, StoreFilePath(storePath, storedName), writer);
}

std::string CopyForViewing(const std::string& storePath, const std::string& stored, const std::string& ownName,
                           std::string& error) {
    error.clear();
    const std::string source = StoreFilePath(storePath, stored);
    std::error_code ec;
    if (storePath.empty() || !fs::is_regular_file(ToFsPath(source), ec)) {
        error = Utf8ToCp1250("Nem létező állomány");
        return {};
    }
    const std::string folder = StoreTmpFolder(storePath);
    fs::create_directories(ToFsPath(folder), ec);
    // A name from the row must not lead the copy out of the tmp folder.
    std::string name = FileNameOnly(ownName);
    if (name.empty() || name == "." || name == "..") name = FileNameOnly(stored);
    const std::string target = StoreFilePath(folder, name);
    error = CopyFileChecked(ToFsPath(source), target);
    return error.empty() ? target : std::string();
}
