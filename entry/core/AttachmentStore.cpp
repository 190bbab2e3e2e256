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

std::string CopyFileChecked(const std::string& source, const std::string& target) {
    const fs::path from = ToFsPath(source);
    const fs::path to = ToFsPath(target);
    std::error_code ec;
    if (!fs::is_regular_file(from, ec)) return Utf8ToCp1250("Nem létező állomány: ") + Quoted(source);
    // The file picked may already be the stored copy itself.
    if (fs::exists(to, ec) && fs::equivalent(from, to, ec)) return {};
    const std::uintmax_t size = fs::file_size(from, ec);
    if (ec) return CopyFailed(target, Reason(ec));

    // Written beside the target under a passing name and renamed over it
    // once complete, so a failure leaves neither a half file nor a lost one.
    fs::path part = to;
    part.replace_filename("." + to.filename().string() + ".part");
    fs::copy_file(from, part, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        const std::string reason = Reason(ec);
        fs::remove(part, ec);
        return CopyFailed(target, reason);
    }
    const std::uintmax_t written = fs::file_size(part, ec);
    if (ec || written != size) {
        fs::remove(part, ec);
        return CopyFailed(target, Utf8ToCp1250("A másolat hiányos."));
    }
    fs::rename(part, to, ec);
    if (ec) {
        const std::string reason = Reason(ec);
        fs::remove(part, ec);
        return CopyFailed(target, reason);
    }
    return {};
}

std::string CopyIntoStore(const std::string& source, const std::string& storePath, const std::string& storedName) {
    return CopyFileChecked(source, StoreFilePath(storePath, storedName));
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
    error = CopyFileChecked(source, target);
    return error.empty() ? target : std::string();
}
