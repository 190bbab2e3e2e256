/*
 * Tests how the workstation configuration in VelmoraSz.ini is read and written, how the numbered
 * stored connections are kept in it, and how the file is located. Each test works in its own
 * ScratchDir. ReadConfiguration fills in a default for any key that is missing or unreadable.
 * WriteConfiguration rewrites the workstation values and leaves keys it does not own, such as the
 * ConStr entries, as they were. The connection helpers store each entry scrambled. The location
 * rule is checked in three layouts: nothing beside the program, no shared folder known, and a file
 * in both places.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "CodePage.h"
#include "Configuration.h"
#include "ConnectionList.h"
#include "FileBytes.h"
#include "ProgramFolders.h"
#include "Scramble.h"
#include "ScratchDir.h"

TEST(Configuration, DefaultsFromAMissingFile) {
    ScratchDir dir;
    // Reading a file that does not exist still gives a full set of defaults and creates the Html
    // folder beside it, but never creates the file.
    const WorkstationConfig c = ReadConfiguration(IniFile(dir.File("VelmoraSz.ini")), dir.Path());
    EXPECT_TRUE(c.Connections.Labels.empty());
    EXPECT_EQ(c.ColumnFlags, std::string(17, 'I'));
    EXPECT_EQ(c.LastUser, "");
    EXPECT_EQ(c.FontSize, 9);
    EXPECT_EQ(c.PrinterName, "");
    EXPECT_EQ(c.LangFile, dir.File("Lang.ini"));
    EXPECT_EQ(c.HtmlDir, dir.File("Html"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("Html")));
    EXPECT_TRUE(c.FullScreen);
    EXPECT_FALSE(c.PrintNonZeroOnly);
    EXPECT_EQ(c.MainLeft, 5);
    EXPECT_EQ(c.MainTop, 5);
    EXPECT_EQ(c.MainHeight, 400);
    EXPECT_EQ(c.MainWidth, 640);
    EXPECT_FALSE(std::filesystem::exists(dir.File("VelmoraSz.ini")));  // reading never creates it
}

TEST(Configuration, ReadsAndWritesTheWorkstationValues) {
    ScratchDir dir;
    const IniFile ini(dir.File("VelmoraSz.ini"));
    {
        // The file is written by hand with CRLF lines and sets only some keys. Size is not a
        // number, and ConStr7 is stored raw, so it gives no label. Every other key must fall back
        // to its default.
        std::ofstream(dir.File("VelmoraSz.ini"), std::ios::binary)
            << "[Mezok]\r\nMezok=II\r\n[Font]\r\nSize=tizenkettő\r\n[Adatbazis]\r\nHtmlUt=" << dir.File("a/b/Html")
            << "\r\nConStr7=xyz\r\n[Alapertek]\r\nTeljesKep=0\r\nBal=20\r\n";
    }
    WriteStoredConnection(ini, 2, "db;h;3306;u;p;Kettes");
    WorkstationConfig c = ReadConfiguration(ini, dir.Path());
    EXPECT_EQ(c.Connections.Labels, std::vector<std::string>{"2; Kettes"});
    // ColumnFlags is padded with spaces to 17 characters: the 2 given plus 15 blanks. A missing
    // file gives 17 'I' characters instead.
    EXPECT_EQ(c.ColumnFlags, "II" + std::string(15, ' '));
    EXPECT_EQ(c.FontSize, 9);  // not an integer: the default
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("a/b/Html")));
    EXPECT_FALSE(c.FullScreen);
    EXPECT_EQ(c.MainLeft, 20);

    // LastUser is held in the Windows-1250 code page, so the file must hold the code-page byte for
    // the accented letter, not its UTF-8 form.
    c.LastUser = Utf8ToCp1250("kovács");
    c.FontSize = 11;
    c.PrintNonZeroOnly = true;
    c.MainWidth = 1024;
    WriteConfiguration(ini, c);
    const std::string text = ReadFileBytes(dir.File("VelmoraSz.ini"));
    EXPECT_NE(text.find("Mezok=II               \r\n"), std::string::npos);
    EXPECT_NE(text.find("ConStr7=xyz\r\n"), std::string::npos);  // entries untouched
    EXPECT_NE(text.find("[User]\r\nLastUser=kov\xE1"
                        "cs\r\n"),
              std::string::npos);

    // A second read must return every value that was written. LangFile was never set in the file,
    // so it still comes from the folder.
    const WorkstationConfig again = ReadConfiguration(ini, dir.Path());
    EXPECT_EQ(again.ColumnFlags, c.ColumnFlags);
    EXPECT_EQ(again.LastUser, c.LastUser);
    EXPECT_EQ(again.FontSize, 11);
    EXPECT_EQ(again.HtmlDir, c.HtmlDir);
    EXPECT_EQ(again.LangFile, dir.File("Lang.ini"));
    EXPECT_FALSE(again.FullScreen);
    EXPECT_TRUE(again.PrintNonZeroOnly);
    EXPECT_EQ(again.MainWidth, 1024);
    EXPECT_EQ(again.MainHeight, 400);
}

TEST(ConnectionList, StartupOffersEntriesOneToTwentyFiveWithADisplayName) {
    ScratchDir dir;
    const IniFile ini(dir.File("VelmoraSz.ini"));
    // Only entries 1 to 25 that carry a display name are offered at start-up, so entries 4, 26 and
    // 100 are left out. Each label reads "n; name".
    WriteStoredConnection(ini, 1, "egy;localhost;3306;u;p;Első");
    WriteStoredConnection(ini, 3, "harom;h;3307;u;p;Harmadik;");  // storage-list form
    WriteStoredConnection(ini, 4, "negy;h;3306;u;p;");            // no display name
    WriteStoredConnection(ini, 25, "utolso;h;1;u;p;Huszonöt");
    WriteStoredConnection(ini, 26, "kimarad;h;1;u;p;Huszonhat");
    WriteStoredConnection(ini, 100, "szaz;h;1;u;p;Száz");

    const StartupConnections offered = ReadStartupConnections(ini);
    EXPECT_EQ(offered.Labels, (std::vector<std::string>{"1; Első", "3; Harmadik", "25; Huszonöt"}));
    ASSERT_EQ(offered.ConnectionStrings.size(), 3u);
    // ConnectionStrings runs parallel to Labels. Index 1 holds the entry behind the second label,
    // entry 3, with its trailing semicolon kept.
    EXPECT_EQ(offered.ConnectionStrings[1], "harom;h;3307;u;p;Harmadik;");  // the second label opens entry 3

    // The storage list sees all of them, the nameless one included.
    const std::vector<std::string> all = ReadAllStoredConnections(ini);
    // ReadAllStoredConnections returns slots 1 to 100 at indices 0 to 99, with an empty string
    // where nothing is stored. So all[3] is entry 4 and all[1] is the unwritten entry 2.
    ASSERT_EQ(all.size(), 100u);
    EXPECT_EQ(all[3], "negy;h;3306;u;p;");
    EXPECT_EQ(all[25], "kimarad;h;1;u;p;Huszonhat");
    EXPECT_EQ(all[99], "szaz;h;1;u;p;Száz");
    EXPECT_EQ(all[1], "");

    // Never in plain text in the file.
    const std::string text = ReadFileBytes(dir.File("VelmoraSz.ini"));
    // Entries are stored scrambled, so the host name never appears in the raw bytes.
    // UnscrambleText gives the original string back.
    EXPECT_EQ(text.find("localhost"), std::string::npos);
    EXPECT_EQ(UnscrambleText(IniFile(dir.File("VelmoraSz.ini")).ReadString("Adatbazis", "ConStr1", "")),
              "egy;localhost;3306;u;p;Első");

    // Writing an empty string keeps the key with an empty value, and that entry then drops out of
    // the start-up labels.
    WriteStoredConnection(ini, 1, "");
    EXPECT_EQ(ini.ReadString("Adatbazis", "ConStr1", "x"), "");
    EXPECT_EQ(ReadStartupConnections(ini).Labels.front(), "3; Harmadik");
    EXPECT_TRUE(ReadStartupConnections(IniFile(dir.File("none.ini"))).Labels.empty());
    // A slot number above 100 throws out_of_range instead of writing.
    EXPECT_THROW(WriteStoredConnection(ini, 101, "x;;;;;y"), std::out_of_range);
}

TEST(ProgramFolders, TheConfigurationFileIsLocatedByTheRule) {
    ScratchDir dir;
    const std::string program = dir.File("bin");
    const std::string shared = dir.File("share");
    std::filesystem::create_directories(program);

    // Nothing beside the program: the shared data folder.
    ProgramFolders f = LocateProgramFolders(program, shared);
    EXPECT_EQ(f.programDir, program);
    EXPECT_EQ(f.dataDir, shared + "/VelmoraSz");
    EXPECT_EQ(f.iniPath, shared + "/VelmoraSz/VelmoraSz.ini");

    // No shared folder known: the program's folder.
    f = LocateProgramFolders(program + "/", "");
    EXPECT_EQ(f.dataDir, program);
    EXPECT_EQ(f.iniPath, program + "/VelmoraSz.ini");

    // A file beside the program wins even when the shared one exists too.
    std::filesystem::create_directories(shared + "/VelmoraSz");
    std::ofstream(shared + "/VelmoraSz/VelmoraSz.ini") << "[A]\n";
    std::ofstream(program + "/VelmoraSz.ini") << "[A]\n";
    f = LocateProgramFolders(program, shared);
    EXPECT_EQ(f.dataDir, program);
    EXPECT_EQ(f.iniPath, program + "/VelmoraSz.ini");

    // The executable's folder keeps its case and has no trailing slash.
    const std::string exeDir = ExecutableDir();
    EXPECT_FALSE(exeDir.empty());
    EXPECT_NE(exeDir.back(), '/');
    EXPECT_TRUE(std::filesystem::exists(exeDir + "/core_tests"));
}

TEST(ProgramFolders, IsImageFile) {
    ScratchDir dir;
    // Each file gets content, because a missing file is not an image even with an image extension.
    // The rows show that the extension is compared case-insensitively and that only the last
    // extension counts.
    for (const char* name : {"a.PNG", "b.jpeg", "c.Jpg", "d.bmp", "e.ico", "f.pdf", "g", "h.png.txt"})
        std::ofstream(dir.File(name)) << "x";
    const struct {
        const char* name;
        bool expected;
    } cases[] = {{"a.PNG", true},  {"b.jpeg", true}, {"c.Jpg", true},      {"d.bmp", true}, {"e.ico", true},
                 {"f.pdf", false}, {"g", false},     {"h.png.txt", false}, {"x.png", false}};  // x.png is missing
    for (const auto& c : cases) EXPECT_EQ(IsImageFile(dir.File(c.name)), c.expected) << c.name;
    EXPECT_FALSE(IsImageFile(""));
}
