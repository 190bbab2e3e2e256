// Times the program's data-only dump (DumpDatabase through a TmySQLTable, as
// the backup window runs it) against `mariadb-dump --no-create-info` on the
// same database, several repetitions each, and prints the medians and their
// ratio, without and with protocol compression.
//
//   velmora_dumpbench CLIENT_CNF [--size 100000] [--reps 5] [--database NAME]
//
// CLIENT_CNF is the client.cnf of scripts/mariadb-local.sh. A missing
// database (default velmora_bench_<size>) is built with
// scripts/load-large-data.sh.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "BenchConnection.h"
#include "DatabaseDump.h"
#include "TmySQLDatabase.h"
#include "TmySQLTable.h"

namespace {

struct Settings {
    std::string cnf;
    std::string database;
    int size = 100000;
    int reps = 5;
};

// Single-quotes text for the shell; each embedded quote becomes '\'' (close, escaped quote,
// reopen), so it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// No empty check; each list holds s.reps values, and s.reps is at least 1.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

template <typename Action>
double TimeMs(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// True only when the client exits 0, prints a line, and the count is positive. An empty table
// therefore counts as missing and gets rebuilt.
bool DatabaseExists(const Settings& s) {
    const std::string cmd = "mariadb --defaults-extra-file=" + Quote(s.cnf) + " -N -e " +
                            Quote("SELECT COUNT(*) FROM " + s.database + ".iktato") + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return false;
    char buf[64] = {};
    const bool read = std::fgets(buf, sizeof buf, p) != nullptr;
    return pclose(p) == 0 && read && std::atoi(buf) > 0;
}

// Each call opens a fresh connection with client.cnf's server and user and the settings' database.
// Connecting happens outside the timed part; only DumpDatabase is measured.
double ProgramDump(const Settings& s, const BenchConnection& server, bool compress, const std::string& file) {
    TmySQLDatabase db("Db1");
    db.SetHost(server.host);
    db.SetPort(server.port);
    db.SetUserName(server.user);
    db.SetUserPassword(server.password);
    db.SetDatabaseName(s.database);
    db.SetConnectOptions(compress ? TConnectOptions{coCompress} : TConnectOptions{});
    db.SetConnectionCharacterSet("latin2");
    db.SetConnectionCollation("latin2_hungarian_ci");
    db.Open();
    TmySQLTable table("Tbl");
    table.SetDatabase(&db);
    return TimeMs([&] { DumpDatabase(table, file); });
}

// The time includes starting the shell and mariadb-dump. A nonzero exit throws, which ends the
// whole run through main's handler.
double ClientDump(const Settings& s, bool compress, const std::string& file) {
    const std::string cmd = "mariadb-dump --defaults-extra-file=" + Quote(s.cnf) + " --no-create-info" +
                            (compress ? " --compress " : " ") + Quote(s.database) + " > " + Quote(file);
    double ms = 0;
    int rc = 0;
    ms = TimeMs([&] { rc = std::system(cmd.c_str()); });
    if (rc != 0) throw std::runtime_error("mariadb-dump failed");
    return ms;
}

int Main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: velmora_dumpbench CLIENT_CNF [--size N] [--reps N] [--database NAME]\n";
        return 2;
    }
    Settings s;
    s.cnf = argv[1];
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--size")
            s.size = std::atoi(argv[i + 1]);
        else if (option == "--reps")
            s.reps = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--database")
            s.database = argv[i + 1];
    }
    if (s.database.empty()) s.database = "velmora_bench_" + std::to_string(s.size);
    const BenchConnection server = ReadClientCnf(s.cnf, "");
    if (!DatabaseExists(s)) {
        std::cout << "building " << s.database << " (" << s.size << " entries)..." << std::endl;
        const std::string cmd = std::string(VELMORA_SOURCE_DIR) + "/scripts/load-large-data.sh " + Quote(s.cnf) + " " +
                                Quote(s.database) + " " + std::to_string(s.size);
        if (std::system(cmd.c_str()) != 0) throw std::runtime_error("load-large-data.sh failed");
    }
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "velmora_dumpbench";
    std::filesystem::create_directories(dir);
    // Both files are overwritten each repetition; the sizes printed are those of the last one.
    const std::string ours = (dir / "program.sql").string(), theirs = (dir / "client.sql").string();

    std::cout << "database " << s.database << ", " << s.reps << " repetitions each, medians in ms\n";
    for (bool compress : {false, true}) {
        std::vector<double> program, client;
        for (int r = 0; r < s.reps; ++r) {
            // The two dumps alternate within each repetition so a slow moment of the machine is
            // shared between them.
            program.push_back(ProgramDump(s, server, compress, ours));
            client.push_back(ClientDump(s, compress, theirs));
        }
        const double p = Median(program), c = Median(client);
        // A ratio above 1 means DumpDatabase was slower than mariadb-dump.
        std::printf(
            "%-14s DumpDatabase %8.1f (%7.1f MB)   mariadb-dump --no-create-info %8.1f (%7.1f MB)   ratio %.2f\n",
            compress ? "compressed" : "uncompressed", p, std::filesystem::file_size(ours) / 1e6, c,
            std::filesystem::file_size(theirs) / 1e6, p / c);
    }
    // Reached only on success; after an exception the folder stays.
    std::filesystem::remove_all(dir);
    return 0;
}

}  // namespace

// Failures of the load script, mariadb-dump, the connection or the file system end here with exit
// code 1.
int main(int argc, char** argv) {
    try {
        return Main(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 1;
    }
}
