/*
 * Moves one file over FTP with one easy handle per call. Upload and Download each fill a
 * TransferState, SetCommon applies the shared connection options and points libcurl's reply and
 * progress callbacks at that state, and the file callbacks stream bytes from or to a stdio file.
 * On failure, Reason joins libcurl's error text with the last numbered server reply. A download is
 * written into a ".ftp-part" file beside the target and renamed over the target only after a
 * complete, flushed transfer.
 */
#include "FtpClient.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "CodePage.h"
#include "CurlEasy.h"
#include "FtpUrl.h"
#include "PathText.h"

namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// What one transfer needs inside libcurl's callbacks.
struct TransferState {
    const FtpProgress* progress = nullptr;
    bool upload = false;
    std::string lastReply;  // the server's latest reply line, as received
};

// Header callback. It records each reply line whose first three characters are digits, with its
// line ending removed. Returning the full byte count tells libcurl the data was taken; any other
// value would stop the transfer.
size_t OnReplyLine(char* data, size_t size, size_t count, void* user) {
    auto* state = static_cast<TransferState*>(user);
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    // A reply line starts with its three-digit code; continuation lines of a
    // multi-line reply do not and are skipped.
    if (line.size() >= 3 && std::isdigit(static_cast<unsigned char>(line[0])) &&
        std::isdigit(static_cast<unsigned char>(line[1])) && std::isdigit(static_cast<unsigned char>(line[2])))
        state->lastReply = line;
    return size * count;
}

// Reports the counters of the transfer's own direction; returning 0 lets libcurl go on.
int OnProgress(void* user, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal, curl_off_t upNow) {
    const auto* state = static_cast<const TransferState*>(user);
    // The progress function may be empty: the client's default is an empty std::function.
    if (state->progress && *state->progress) {
        const curl_off_t done = state->upload ? upNow : downNow;
        const curl_off_t total = state->upload ? upTotal : downTotal;
        (*state->progress)(static_cast<std::uint64_t>(done), static_cast<std::uint64_t>(total));
    }
    return 0;
}

size_t OnReceive(char* data, size_t size, size_t count, void* user) {
    // fwrite counts items, so multiplying by size gives bytes; a short write makes libcurl end the
    // transfer with a write error.
    return std::fwrite(data, size, count, static_cast<std::FILE*>(user)) * size;
}

size_t OnSend(char* data, size_t size, size_t count, void* user) {
    // At end of file fread returns 0, which tells libcurl the upload is complete.
    return std::fread(data, size, count, static_cast<std::FILE*>(user)) * size;
}

// The reason shown to the user: libcurl's text for the error code and the
// server's reply that refused the step. libcurl's error buffer is not used:
// in active mode it can still hold a message from setting up the data port
// when the real error writes none of its own.
std::string Reason(CURL* curl, CURLcode rc, const TransferState& state) {
    std::string reason = curl_easy_strerror(rc);
    long code = 0;
    // The response code stays 0 when no reply was received, for example when the connection
    // failed, so only libcurl's text is returned.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    if (code == 0) return reason;
    const std::string codeText = std::to_string(code);
    // Example: code 550 and last reply "550 No such file" share the prefix "550", so the reply
    // line itself is appended; otherwise only the code is named.
    if (state.lastReply.compare(0, codeText.size(), codeText) == 0)
        return reason + "\r\n" + Utf8ToCp1250(state.lastReply);
    return reason + "\r\n" + Utf8ToCp1250("FTP válaszkód: ") + codeText;
}

// Settings shared by both directions.
void SetCommon(CURL* curl, const FtpServer& server, const std::string& url, TransferState& state) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    if (!server.user.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, ToUtf8(server.user).c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, ToUtf8(server.password).c_str());
    }
    // "-" lets libcurl choose the local address sent in the PORT command.
    curl_easy_setopt(curl, CURLOPT_FTPPORT, "-");  // active mode
    // One CWD per folder level, matching the levels FtpUrl writes into the URL.
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_MULTICWD));
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);  // TYPE I
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // The transfer runs on the user-interface thread: a server that stops
    // answering must not hold the program for ever.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_ACCEPTTIMEOUT_MS, 20000L);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, 60L);
    // Together with the next line: a transfer slower than 1 byte per second for 60 seconds is
    // aborted.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnReplyLine);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &state);
    // The transfer-info callback is called only when progress reporting is switched on.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
}

FtpResult Failed(std::string reason) { return FtpResult{false, std::move(reason)}; }

// The name after the last folder separator.
std::string OwnName(const std::string& path) {
    // Both '/' and '\' count as separators; a path with neither is its own name.
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

FtpClient::FtpClient(FtpServer server, FtpProgress progress)
    : server_(std::move(server)), progress_(std::move(progress)) {}

FtpResult FtpClient::Upload(const std::string& localPath) const {
    const fs::path local = ToFsPath(localPath);
    std::error_code ec;
    // On a file_size failure the file is not opened, so the same "cannot read" reason covers both
    // cases. The size is sent to libcurl below so the upload total is known.
    const auto size = fs::file_size(local, ec);
    FilePtr file(ec ? nullptr : std::fopen(local.c_str(), "rb"));
    if (!file) return Failed(Utf8ToCp1250("A helyi állomány nem olvasható: ") + localPath);

    CurlEasy curl;
    // state and file must stay alive until curl_easy_perform returns, because libcurl holds
    // pointers to both.
    TransferState state{&progress_, true, {}};
    SetCommon(curl.get(), server_, FtpUrl(server_.host, server_.folder, OwnName(localPath)), state);
    curl_easy_setopt(curl.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_READFUNCTION, OnSend);
    curl_easy_setopt(curl.get(), CURLOPT_READDATA, file.get());
    curl_easy_setopt(curl.get(), CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    // Missing remote folders are created, and the CWD is retried after each creation.
    curl_easy_setopt(curl.get(), CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
    const CURLcode rc = curl_easy_perform(curl.get());
    if (rc != CURLE_OK) return Failed(Reason(curl.get(), rc, state));
    return FtpResult{true, {}};
}

FtpResult FtpClient::Download(const std::string& remoteName, const std::string& localPath) const {
    const fs::path target = ToFsPath(localPath);
    // Example: target "C:\x\a.pdf" gives the partial file "C:\x\a.pdf.ftp-part".
    fs::path partial = target;
    partial += ".ftp-part";
    FilePtr file(std::fopen(partial.c_str(), "wb"));
    if (!file) return Failed(Utf8ToCp1250("A helyi állomány nem hozható létre: ") + localPath);

    CurlEasy curl;
    TransferState state{&progress_, false, {}};
    SetCommon(curl.get(), server_, FtpUrl(server_.host, server_.folder, remoteName), state);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, OnReceive);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, file.get());
    CURLcode rc = curl_easy_perform(curl.get());
    // Buffered data is flushed before the file is closed, so a failed final write turns an
    // otherwise successful transfer into CURLE_WRITE_ERROR.
    const bool flushed = std::fflush(file.get()) == 0;
    // The partial file is closed before it is removed or renamed.
    file.reset();
    std::error_code ec;
    if (rc == CURLE_OK && !flushed) rc = CURLE_WRITE_ERROR;
    if (rc != CURLE_OK) {
        fs::remove(partial, ec);
        return Failed(Reason(curl.get(), rc, state));
    }
    // std::filesystem::rename replaces an existing target file.
    fs::rename(partial, target, ec);
    if (ec) {
        // ec is reused here, and an error from this removal is not reported; the reason names only
        // the failed replacement.
        fs::remove(partial, ec);
        return Failed(Utf8ToCp1250("A helyi állomány nem írható felül: ") + localPath);
    }
    return FtpResult{true, {}};
}
