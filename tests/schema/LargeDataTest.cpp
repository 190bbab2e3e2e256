// The large-register generator, run with a small count: it builds a
// register shaped like real data, the same for the same seed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "SchemaConnection.h"
#include "TestServer.h"

namespace {

// Runs the generator script with the client config path, the database name, the count and the
// seed, merging stderr into stdout. Any nonzero status from std::system throws. The name is
// returned so the call can initialise a variable directly. The config path is single-quoted so
// spaces in it survive the shell.
std::string Load(const std::string& db, int count, int seed) {
    const std::string cmd = SourcePath("scripts/load-large-data.sh") + " '" + TestServer().clientCnf + "' " + db + " " +
                            std::to_string(count) + " " + std::to_string(seed) + " 2>&1";
    const int rc = std::system(cmd.c_str());
    if (rc != 0) throw std::runtime_error("load-large-data.sh failed: " + cmd);
    return db;
}

// The fingerprint is an order-independent sum of CRC32 per table, covering the columns the
// generator fills.
std::string Checksum(SchemaConnection& c) {
    return c.Scalar(
        "SELECT CONCAT_WS(',',"
        " (SELECT SUM(CRC32(CONCAT_WS('|', iktato, iktatoszam, irany, datum, ugyfel, szamlaszam,"
        "  szamlaertek, penznem, statusz, torolve, dat_fizhat, dat_figy))) FROM iktato),"
        " (SELECT SUM(CRC32(CONCAT_WS('|', iktnaplo, iktato, felhasznalo, datum))) FROM iktnaplo),"
        " (SELECT SUM(CRC32(CONCAT_WS('|', iktato, statusz, datum))) FROM statusznaplo))");
}

// Lists each index column of the current database as table.index.position.column in a fixed order,
// so two databases compare with a single string comparison.
std::string Indexes(SchemaConnection& c) {
    return c.Scalar(
        "SELECT GROUP_CONCAT(CONCAT(table_name, '.', index_name, '.', seq_in_index, '.', column_name)"
        " ORDER BY table_name, index_name, seq_in_index) FROM information_schema.STATISTICS"
        " WHERE table_schema = DATABASE()");
}

TEST(LargeDataTest, SmallRegisterIsRealisticAndReproducible) {
    // The process id keeps the names of concurrent runs apart.
    const std::string base = "schema_large_" + std::to_string(getpid());
    const std::string a = Load(base + "_a", 2000, 7);
    const std::string b = Load(base + "_b", 2000, 7);
    const std::string other = Load(base + "_c", 2000, 8);
    // A database built without the generator serves as the reference for the index list.
    const std::string plain = CreateTestDatabase("schema_large_plain", true);
    {
        // The connections live in this inner block, so they are closed before the databases are
        // dropped in the loop at the end.
        SchemaConnection ca(a), cb(b), cc(other), cp(plain);
        EXPECT_EQ(Checksum(ca), Checksum(cb));
        // A different seed must change the data, otherwise the seed would not be taking effect.
        EXPECT_NE(Checksum(ca), Checksum(cc));

        EXPECT_EQ(ca.Scalar("SELECT COUNT(*) FROM iktato"), "2000");
        EXPECT_EQ(ca.Scalar("SELECT MIN(iktato) = 1 AND MAX(iktato) = 2000 FROM iktato"), "1");
        // Ten years, each numbered 1..n without gaps.
        EXPECT_EQ(ca.Scalar("SELECT COUNT(*) FROM (SELECT YEAR(datum) y FROM iktato GROUP BY y"
                            " HAVING MIN(iktatoszam) = 1 AND MAX(iktatoszam) = COUNT(*)"
                            " AND COUNT(DISTINCT iktatoszam) = COUNT(*)) x"),
                  "10");
        EXPECT_EQ(ca.Scalar("SELECT COUNT(*) FROM iktatoev"), "10");
        EXPECT_EQ(ca.Scalar("SELECT GROUP_CONCAT(DISTINCT CONCAT(irany, '/', statusz)"
                            " ORDER BY irany, statusz) FROM iktato"),
                  "1/0,1/1,1/2,1/3,2/0,2/1,2/3");
        // This counts rows where the deletion mark and status 0 disagree. Zero means an entry is
        // deleted exactly when its status is 0.
        EXPECT_EQ(ca.Scalar("SELECT COUNT(*) FROM iktato WHERE (torolve = 'I') <> (statusz = 0)"), "0");
        // One save per entry and one more per deletion.
        EXPECT_EQ(ca.Scalar("SELECT COUNT(*) FROM iktnaplo"),
                  ca.Scalar("SELECT COUNT(*) + SUM(torolve = 'I') FROM iktato"));
        // Every paid entry must have a status-3 row in statusznaplo.
        EXPECT_EQ(ca.Scalar("SELECT COUNT(*) FROM iktato i WHERE statusz = 3 AND NOT EXISTS"
                            " (SELECT 1 FROM statusznaplo n WHERE n.iktato = i.iktato AND n.statusz = 3)"),
                  "0");
        // The generator drops indexes for speed; they must all be back.
        EXPECT_EQ(Indexes(ca), Indexes(cp));
    }
    for (const std::string& db : {a, b, other, plain}) DropTestDatabase(db);
}

}  // namespace
