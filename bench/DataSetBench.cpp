// Opens the register the way the program does -- the main window's query on
// vw_iktato through TmySQLQuery and the whole iktato table through
// TmySQLTable -- and compares with the bare client library (real_query +
// store_result + every field length touched) and, when built with Qt SQL,
// QSqlQueryModel. Every variant runs in a fresh child process so that its
// peak memory (VmHWM) is its own. Also times Locate and SortFieldNames.
//
//   velmora_bench CLIENT_CNF [--sizes 100000,1000000] [--reps N]
//
// CLIENT_CNF is the client.cnf of scripts/mariadb-local.sh. Missing register
// databases (velmora_bench_<size>) are built with scripts/load-large-data.sh.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "BenchVariants.h"

namespace {

// Returns what the command wrote to standard output; stderr is not captured and the exit status
// from pclose is discarded. A failing command therefore shows only as short or empty output, and a
// failed popen gives empty text.
std::string Run(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    pclose(p);
    return out;
}

// Takes the vector by value so sorting leaves the caller's copy alone. An even count averages the
// two middle values: {4,1,3,2} sorts to {1,2,3,4} and gives (2+3)/2 = 2.5. An empty list gives 0.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Runs inside the process main starts; argv[1] is "--child", so at least eight arguments are
// needed, else it returns 2. It prints one "key value" line per measurement for Parse. An
// exception becomes an "error" line with exit code 1.
int Child(int argc, char** argv) {
    // --child VARIANT CNF DATABASE COMPRESS REPS EXTRAS
    if (argc < 8) return 2;
    BenchConnection c = ReadClientCnf(argv[3], argv[4]);
    // Only the exact text "1" turns compression on.
    c.compress = std::string(argv[5]) == "1";
    try {
        const BenchResult r = RunVariant(argv[2], c, std::atoi(argv[6]), std::string(argv[7]) == "1");
        std::cout << "rows " << r.rows << "\nbaseline " << r.baselineKb << "\npeak " << r.peakKb << "\n";
        for (double ms : r.openMs) std::cout << "open " << ms << "\n";
        // The label goes after the number because it may hold blanks, and Parse takes the rest of
        // the line as the label.
        for (const auto& [label, ms] : r.extraMs) std::cout << "extra " << ms << " " << label << "\n";
    } catch (const std::exception& e) {
        std::cout << "error " << e.what() << "\n";
        return 1;
    }
    return 0;
}

// One child's parsed output, and later the combined result of all repetitions of one variant.
struct Measured {
    long rows = 0;
    double medianMs = 0;
    double peakMb = 0;  // above the process's own baseline
    std::vector<std::string> extras;
    std::string error;
};

// Reads line by line with the first word as key and ignores unknown keys. Output without "open"
// lines gives a median of 0, and missing baseline or peak lines count as 0.
Measured Parse(const std::string& out) {
    Measured m;
    std::vector<double> opens;
    long baseline = 0, peak = 0;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        std::string key;
        l >> key;
        if (key == "rows")
            l >> m.rows;
        else if (key == "baseline")
            l >> baseline;
        else if (key == "peak")
            l >> peak;
        else if (key == "open") {
            double v = 0;
            l >> v;
            opens.push_back(v);
        } else if (key == "extra") {
            double ms = 0;
            l >> ms;
            std::string label;
            std::getline(l, label);
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.2f ms", ms);
            m.extras.push_back(label.substr(label.find_first_not_of(' ')) + ": " + buf);
        } else if (key == "error")
            m.error = line.substr(6);
    }
    m.medianMs = Median(opens);
    // kB difference over 1024 gives MB: baseline 20480 and peak 122880 give 100.0.
    m.peakMb = static_cast<double>(peak - baseline) / 1024.0;
    return m;
}

// Asks the server for the row count via the mariadb client, stripping trailing CR/LF so the text
// can be compared with std::to_string(size). A missing database or failed client gives empty text,
// which never matches.
std::string CountRows(const std::string& cnf, const std::string& db) {
    std::string out = Run("mariadb --defaults-extra-file='" + cnf + "' -N -B -e 'SELECT COUNT(*) FROM `" + db +
                          "`.iktato' 2>/dev/null");
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    // Child mode is checked first so a child never reads the parent's options.
    if (argc > 1 && std::string(argv[1]) == "--child") return Child(argc, argv);
    // Line buffering makes the table rows appear as they are printed, even through a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc < 2) {
        std::cerr << "usage: velmora_bench CLIENT_CNF [--sizes 100000,1000000] [--reps N]\n";
        return 2;
    }
    const std::string cnf = argv[1];
    std::vector<long> sizes = {100000, 1000000};
    int reps = 0;
    // Options are taken in pairs; unknown ones and a trailing option without value are ignored.
    // --sizes replaces the default list.
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string opt = argv[i], value = argv[i + 1];
        if (opt == "--reps") reps = std::atoi(value.c_str());
        if (opt == "--sizes") {
            sizes.clear();
            std::istringstream in(value);
            std::string s;
            while (std::getline(in, s, ',')) sizes.push_back(std::stol(s));
        }
    }
    std::vector<std::string> variants = {"bare-view", "query", "bare-table", "table"};
#ifdef VELMORA_BENCH_QT_SQL
    variants.insert(variants.begin() + 2, "qt");
#endif
    for (long size : sizes) {
        const std::string db = "velmora_bench_" + std::to_string(size);
        // A wrong row count, including a missing database, triggers a reload.
        if (CountRows(cnf, db) != std::to_string(size)) {
            std::cout << "Loading " << size << " entries into " << db << " ..." << std::endl;
            Run(std::string(VELMORA_SOURCE_DIR) + "/scripts/load-large-data.sh '" + cnf + "' " + db + " " +
                std::to_string(size) + " >/dev/null");
        }
        // A positive --reps overrides the defaults of 3 repetitions at a million rows or more and
        // 5 below.
        const int n = reps > 0 ? reps : (size >= 1000000 ? 3 : 5);
        std::cout << "\n== " << size << " register entries, " << n << " repetitions, medians ==\n";
        std::printf("%-11s %-8s %9s %11s %8s %13s %8s\n", "variant", "compress", "rows", "open ms", "ratio", "peak MB",
                    "ratio");
        for (int compress : {0, 1}) {
            // One fresh process per variant and repetition, the variants taking
            // turns, so that a busy moment of the machine does not fall on one
            // variant alone.
            std::map<std::string, std::vector<Measured>> runs;
            for (int rep = 0; rep < n; ++rep)
                for (const auto& v : variants) {
                    // The child is this same binary, started through /proc/<pid>/exe, with one
                    // opening per process. Extras are asked for only in the last uncompressed
                    // repetition, so they run once per size.
                    const std::string cmd = "/proc/" + std::to_string(getpid()) + "/exe --child " + v + " '" + cnf +
                                            "' " + db + " " + std::to_string(compress) + " 1 " +
                                            (rep + 1 == n && compress == 0 ? "1" : "0");
                    runs[v].push_back(Parse(Run(cmd)));
                }
            std::map<std::string, Measured> results;
            for (const auto& [v, list] : runs) {
                // Starts from the last repetition, the one carrying the extras.
                Measured m = list.back();
                std::vector<double> times;
                for (const auto& r : list) {
                    times.push_back(r.medianMs);
                    // Peak memory is the largest over repetitions, while time is the median of the
                    // per-process times.
                    m.peakMb = std::max(m.peakMb, r.peakMb);
                    // An error in any repetition marks the whole variant; the last error seen is
                    // kept.
                    if (!r.error.empty()) m.error = r.error;
                }
                m.medianMs = Median(times);
                results[v] = m;
            }
            for (const auto& v : variants) {
                const Measured& m = results[v];
                if (!m.error.empty()) {
                    std::printf("%-11s %-8s error: %s\n", v.c_str(), compress ? "yes" : "no", m.error.c_str());
                    continue;
                }
                // Both table variants are compared with bare-table, and query and qt with
                // bare-view, so bare rows show 1.00x. A zero base prints a ratio of 0.
                const Measured& bare = results[v == "table" || v == "bare-table" ? "bare-table" : "bare-view"];
                std::printf("%-11s %-8s %9ld %11.1f %7.2fx %13.1f %7.2fx\n", v.c_str(), compress ? "yes" : "no", m.rows,
                            m.medianMs, bare.medianMs > 0 ? m.medianMs / bare.medianMs : 0, m.peakMb,
                            bare.peakMb > 0 ? m.peakMb / bare.peakMb : 0);
            }
            // Extras were only requested in the uncompressed round.
            if (compress == 0)
                for (const auto& v : {"query", "table"})
                    for (const auto& e : results[v].extras) std::cout << "  " << v << ": " << e << "\n";
        }
    }
    return 0;
}
