/*
 * Runs pyftpdlib in a child process that serves a scratch folder on a free loopback port, and
 * supplies the byte helpers the FTP tests share. The constructor creates the root and scratch
 * folders, then makes up to five Start attempts. Each attempt picks a port, forks, and has the
 * child exec python3 with that port, the root and the single account. The parent then polls until
 * the port accepts connections, the child exits, or 15 seconds pass. Stop kills and reaps the
 * child, and the destructor calls it.
 */
#include "FtpTestServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace {

// True only once something listens on the loopback port; the socket is closed on both outcomes.
bool Accepting(unsigned port) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(s);
    return ok;
}

}  // namespace

// Binding to port 0, which addr{} zeroes, lets the kernel pick a port, and getsockname reads the
// choice back.
unsigned FtpTestServer::FreePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(s);
        // The socket is closed before the port is returned, so another process may take the port
        // before the server binds it; the constructor's retries cover that.
        throw std::runtime_error("no free loopback port");
    }
    ::close(s);
    return ntohs(addr.sin_port);
}

// base_ reads folder_'s path, which relies on folder_ being declared, and so constructed, before
// base_.
FtpTestServer::FtpTestServer() : base_(folder_.Path()) {
    root_ = base_ / "root";
    scratch_ = base_ / "scratch";
    fs::create_directories(root_);
    fs::create_directories(scratch_);
    // The port may be taken between choosing and binding it: try a few.
    for (int attempt = 0; attempt < 5; ++attempt)
        if (Start()) return;
    throw std::runtime_error("the FTP test server did not start; see its log");
}

FtpTestServer::~FtpTestServer() { Stop(); }

std::string FtpTestServer::Host() const { return "127.0.0.1:" + std::to_string(port_); }

// Returns false when the child exits early or nothing listens within 15 seconds; throws only if
// fork itself fails.
bool FtpTestServer::Start() {
    port_ = FreePort();
    const std::string port = std::to_string(port_);
    const std::string root = root_.string();
    const std::string log = (base_ / "server.log").string();
    // The pid is taken before fork so the child can check that its parent is still the test
    // process.
    const pid_t testProcess = ::getpid();
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        // A test that crashes or is killed by its time limit takes the server
        // with it instead of leaving it listening.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl ran, no death signal will ever arrive, so the child
        // quits at once.
        if (::getppid() != testProcess) ::_exit(1);
        // The log is opened for appending, so output from failed attempts stays in server.log; if
        // it cannot be opened, the child keeps the inherited outputs.
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (out >= 0) {
            ::dup2(out, 1);
            ::dup2(out, 2);
        }
        // Debian's interpreter: the one in PATH may lack pyftpdlib.
        ::execl("/usr/bin/python3", "python3", "-m", "pyftpdlib", "-i", "127.0.0.1", "-p", port.c_str(), "-w", "-d",
                root.c_str(), "-u", User, "-P", Password, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // The child has already exited and has been reaped here, so pid_ is cleared and Stop will
        // not signal a pid that may be reused.
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return false;
        }
        if (Accepting(port_)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Timed out: the child is still running and is killed before the next attempt.
    Stop();
    return false;
}

// Does nothing when no child runs; the blocking waitpid reaps the killed child so that no zombie
// is left.
void FtpTestServer::Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

std::string BinaryPayload(std::size_t size) {
    std::string bytes;
    // The fixed header is 256 + 6 + 16 + 16 = 294 bytes, so 300 extra covers a size smaller than
    // the header.
    bytes.reserve(size + 300);
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    bytes += "\r\n\n\r\r\n";
    bytes += std::string(16, '\0');
    bytes += std::string(16, '\xFF');
    // A fixed seed makes the payload identical on every run.
    unsigned state = 12345;
    while (bytes.size() < size) {
        state = state * 1103515245u + 12345u;
        const char c = static_cast<char>(state >> 16);
        // Line ends are frequent so a text-mode transfer would show at once.
        bytes += (state & 0x700) == 0 ? '\n' : c;
    }
    // Cuts the fixed header back when size is smaller than 294 bytes.
    bytes.resize(size);
    return bytes;
}

::testing::AssertionResult SameBytes(const std::string& got, const std::string& expected) {
    if (got == expected) return ::testing::AssertionSuccess();
    // The first differing index; when one string is a prefix of the other, it is the shorter one's
    // length.
    std::size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
    return ::testing::AssertionFailure() << "got " << got.size() << " bytes, expected " << expected.size()
                                         << ", first difference at byte " << at;
}
