/*
 * Runs the connection-string command-line tool as a child process and checks what it does to a
 * scratch VelmoraSz.ini. RunTool returns the tool's standard output and standard error together,
 * along with its exit status. The test mixes tool runs with direct reads and writes of the stored
 * connections, so both paths must agree on the file format.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "CodePage.h"
#include "ConnectionList.h"
#include "ScratchDir.h"

namespace {

struct ToolRun {
    int status = -1;
    std::string output;
};

ToolRun RunTool(const std::string& arguments) {
    ToolRun run;
    // The tool's path comes from the build as VELMORASZ_CONSTR_TOOL. Standard error is merged into
    // the captured output, and a failed popen leaves the status at -1.
    const std::string command = std::string(VELMORASZ_CONSTR_TOOL) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 256> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    // A child that did not exit normally, for example one killed by a signal, also reports -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

TEST(ConstrTool, DemoEntryNeverOverwritesTheUsersOwn) {
    ScratchDir dir;
    const std::string ini = dir.File("VelmoraSz.ini");
    const std::string demo = "'velmorasz;127.0.0.1;3310;velmora;velmora;Helyi demó adatbázis'";

    ToolRun run = RunTool("demo " + ini + " " + demo);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadStoredConnection(IniFile(ini), 1),
              Utf8ToCp1250("velmorasz;127.0.0.1;3310;velmora;velmora;Helyi demó adatbázis"));

    // Same display name: the entry follows the server's new port.
    run = RunTool("demo " + ini + " 'velmorasz;127.0.0.1;3311;velmora;velmora;Helyi demó adatbázis'");
    EXPECT_EQ(run.status, 0);
    run = RunTool("get " + ini + " 1");
    EXPECT_EQ(run.output, "velmorasz;127.0.0.1;3311;velmora;velmora;Helyi demó adatbázis\n");

    // The user's own entry 1 stays.
    WriteStoredConnection(IniFile(ini), 1, Utf8ToCp1250("sajat;db.example;3306;en;titok;Saját"));
    run = RunTool("demo " + ini + " " + demo);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(ReadStoredConnection(IniFile(ini), 1), Utf8ToCp1250("sajat;db.example;3306;en;titok;Saját"));

    // get prints an empty line for an empty slot. The tool exits with status 2 for an out-of-range
    // slot or an unknown command.
    EXPECT_EQ(RunTool("get " + ini + " 2").output, "\n");
    EXPECT_EQ(RunTool("get " + ini + " 101").status, 2);
    EXPECT_EQ(RunTool("frob " + ini + " 1").status, 2);
}
