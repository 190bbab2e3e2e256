#pragma once
// What the start-up and main-window tests share: a scratch program folder
// holding VelmoraSz.ini, connection strings to the test server's databases,
// and a clean application state and dialog seam for every test.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AppState.h"
#include "ConnectionList.h"
#include "DialogSeam.h"
#include "FileBytes.h"
#include "IniFile.h"
#include "ProgramFolders.h"
#include "ScratchDir.h"
#include "TestServer.h"

inline std::string TestConnectionString(const std::string& database, const std::string& displayName,
                                        unsigned port = 0) {
    const TestServerInfo& server = TestServer();
    return database + ";" + server.host + ";" + std::to_string(port ? port : server.port) + ";" + server.user + ";" +
           server.password + ";" + displayName;
}

// A loopback port nobody listens on.
inline unsigned ClosedPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(s);
    return ntohs(address.sin_port);
}

// A fresh program folder (the configuration file lives beside the program),
// a zeroed application state and an empty dialog seam.
class MainWindowTestBase : public ::testing::Test {
protected:
    void SetUp() override {
        AppState = TBeall{};
        DialogSeam::Reset();
        SetProgramFolders(LocateProgramFolders(dir_.Path(), ""));
    }
    void TearDown() override { DialogSeam::Reset(); }

    std::string IniPathHere() const { return dir_.File("VelmoraSz.ini"); }
    IniFile Ini() const { return IniFile(IniPathHere()); }
    // Entries n -> connection string; the folders are located again so that
    // the file beside the program is the one read.
    void WriteEntries(const std::vector<std::pair<int, std::string>>& entries) {
        for (const auto& [n, cs] : entries) WriteStoredConnection(Ini(), n, cs);
        SetProgramFolders(LocateProgramFolders(dir_.Path(), ""));
    }
    std::vector<QString> Captions() const {
        std::vector<QString> result;
        for (const auto& r : DialogSeam::Records()) result.push_back(r.caption);
        return result;
    }

    ScratchDir dir_;
};
