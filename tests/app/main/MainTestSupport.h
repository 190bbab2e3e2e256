#pragma once
// What the start-up and main-window tests share: a scratch program folder
// holding VelmoraSz.ini, connection strings to the test server's databases,
// and a clean application state and dialog seam for every test.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AppState.h"
#include "ConnectionList.h"
#include "DialogSeam.h"
#include "IniFile.h"
#include "ProgramFolders.h"
#include "ScratchDir.h"
#include "TestServer.h"

inline std::string TestConnectionString(const std::string& database, const std::string& displayName,
                                        unsigned port = 0) {
    const TestServerInfo& server = TestServer();
    return database + ";" + server.host + ";" + std::to_string(port ? port : server.port) + ";" + server.user +
           ";" + server.password + ";" + displayName;
}

inline std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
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
