/*
 * Tests IniFile, the reader and writer of the configuration file, and the IniAccess functions
 * built on it. Reads never fail: a missing, empty or garbled file, or a folder at the path, gives
 * the caller's default. Section and key names match case-insensitively. A write rewrites the whole
 * file with CRLF lines and keeps foreign lines in their order. It follows symlinks, keeps the file
 * mode and goes through a per-writer temporary file in the same folder. When it cannot write, it
 * throws runtime_error and leaves the existing file alone. IniAccess needs SetProgramFolders to
 * have named a file first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "CodePage.h"
#include "FileBytes.h"
#include "IniAccess.h"
#include "IniFile.h"
#include "PathText.h"
#include "ProgramFolders.h"
#include "ScratchDir.h"

TEST(IniFile, MissingEmptyAndGarbageFilesGiveTheDefaults) {
    ScratchDir dir;
    std::string garbage;
    // 2000 bytes from a fixed multiplicative pattern, so the garbage file is the same on every
    // run.
    for (int i = 0; i < 2000; ++i) garbage += static_cast<char>((i * 7919) % 256);
    const struct {
        const char* name;
        std::string content;
        bool create;
    } files[] = {
        {"missing.ini", "", false},
        {"empty.ini", "", true},
        {"garbage.ini", garbage, true},
        {"orphan.ini", "Size=12\r\n[Font\r\nSize=13\r\n", true},  // keys outside any section
    };
    for (const auto& f : files) {
        if (f.create) WriteFileBytes(dir.File(f.name), f.content);
        const IniFile ini(dir.File(f.name));
        EXPECT_EQ(ini.ReadString("Font", "Size", "def"), "def") << f.name;
        EXPECT_EQ(ini.ReadInteger("Font", "Size", 9), 9) << f.name;
        EXPECT_TRUE(ini.ReadBool("Alapertek", "TeljesKep", true)) << f.name;
    }
    // A folder in place of the file, as good as unreadable.
    EXPECT_EQ(IniFile(dir.Path()).ReadInteger("Font", "Size", 9), 9);
}

TEST(IniFile, ReadsValuesCaseInsensitively) {
    ScratchDir dir;
    WriteFileBytes(dir.File("a.ini"),
                   "; comment\r\n[Font]\r\nSize = 11 \r\n[alapertek]\r\nTeljesKep=0\r\nBal=abc\r\nFelul=12x\r\n"
                   "Magas=-3\r\nSzeles=99999999999\r\nCsakNemNulla=2\nUres=\n[Adatbazis]\r\nConStr1=a=b\r\n");
    const IniFile ini(dir.File("a.ini"));
    // Names match in any case, and the spaces around keys and values are trimmed.
    EXPECT_EQ(ini.ReadInteger("FONT", "size", 9), 11);
    EXPECT_FALSE(ini.ReadBool("Alapertek", "TeljesKep", true));
    EXPECT_TRUE(ini.ReadBool("Alapertek", "CsakNemNulla", false));  // any non-zero integer
    // Trailing junk such as "12x" counts as not an integer. A negative number is accepted, while a
    // value beyond int range or an empty value gives the default.
    EXPECT_EQ(ini.ReadInteger("Alapertek", "Bal", 5), 5);           // not an integer
    EXPECT_EQ(ini.ReadInteger("Alapertek", "Felul", 5), 5);
    EXPECT_EQ(ini.ReadInteger("Alapertek", "Magas", 400), -3);
    EXPECT_EQ(ini.ReadInteger("Alapertek", "Szeles", 640), 640);  // beyond int
    EXPECT_EQ(ini.ReadInteger("Alapertek", "Ures", 7), 7);
    EXPECT_EQ(ini.ReadString("Alapertek", "Ures", "x"), "");  // present but empty
    // Only the first '=' splits the key from the value, so "a=b" stays whole.
    EXPECT_EQ(ini.ReadString("Adatbazis", "ConStr1", ""), "a=b");
    EXPECT_TRUE(ini.KeyExists("adatbazis", "CONSTR1"));
    EXPECT_FALSE(ini.KeyExists("Adatbazis", "ConStr2"));
}

TEST(IniFile, WritingKeepsEverythingElseAndWritesCrLf) {
    ScratchDir dir;
    const std::string path = dir.File("sub/dir/VelmoraSz.ini");  // folders made on the first write
    const IniFile ini(path);
    ini.WriteString("Font", "Size", "9");
    ini.WriteString("Mezok", "Mezok", "II");
    // Writing an existing key under another spelling replaces the old line, and the new spelling
    // is kept, as SIZE in the expected text shows.
    ini.WriteInteger("font", "SIZE", 12);                   // same key, other spelling
    ini.WriteBool("Font", "Bold", true);                    // new key at the end of its section
    // CR and LF in a value each become a space, so a value can never start a new line or a new
    // section.
    ini.WriteString("User", "LastUser", "kati\r\n[Font]");  // cannot break the file
    // A blank line separates sections, and a new section is added at the end of the file.
    EXPECT_EQ(ReadFileBytes(path),
              "[Font]\r\nSIZE=12\r\nBold=1\r\n\r\n[Mezok]\r\nMezok=II\r\n\r\n[User]\r\nLastUser=kati  [Font]\r\n");
    EXPECT_EQ(ini.ReadInteger("Font", "Size", 0), 12);

    // Foreign lines (comments, unknown sections) survive, in their order.
    WriteFileBytes(path, "; kézzel írt\n[X]\nk=v\n\n[Font]\nSize=8\n\n[Y]\nz=1\n");
    ini.WriteInteger("Font", "Size", 10);
    ini.WriteString("Font", "Name", "Tahoma");
    EXPECT_EQ(ReadFileBytes(path),
              "; kézzel írt\r\n[X]\r\nk=v\r\n\r\n[Font]\r\nSize=10\r\nName=Tahoma\r\n\r\n[Y]\r\nz=1\r\n");
}

TEST(IniFile, RewritingKeepsTheFilesModeAndLink) {
    ScratchDir dir;
    const std::string real = dir.File("real.ini");
    WriteFileBytes(real, "[A]\r\nb=1\r\n");
    ::chmod(real.c_str(), 0600);
    std::filesystem::create_symlink(real, dir.File("link.ini"));
    // A write through the link changes the target and leaves the link itself in place.
    IniFile(dir.File("link.ini")).WriteString("A", "b", "2");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.ini")));
    EXPECT_EQ(ReadFileBytes(real), "[A]\r\nb=2\r\n");
    EXPECT_EQ(std::filesystem::status(real).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(IniFile, AFailedWriteIsReportedAndLeavesTheFileAlone) {
    // Root ignores folder permissions, so the write would succeed and the test would prove
    // nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    ScratchDir dir;
    const std::string path = dir.File("ro.ini");
    WriteFileBytes(path, "[A]\r\nb=1\r\n");
    ::chmod(dir.Path().c_str(), 0500);
    EXPECT_THROW(IniFile(path).WriteString("A", "b", "2"), std::runtime_error);
    ::chmod(dir.Path().c_str(), 0700);
    EXPECT_EQ(ReadFileBytes(path), "[A]\r\nb=1\r\n");
}

TEST(IniFile, AnUnreadableFileIsNeverReplaced) {
    ScratchDir dir;
    // A folder where the file should be: reads give defaults, writes fail.
    const std::string path = dir.File("folder.ini");
    std::filesystem::create_directory(path);
    std::filesystem::create_directory(path + "/keep");
    // Nothing is written over the folder, so its contents stay.
    EXPECT_THROW(IniFile(path).WriteString("A", "b", "1"), std::runtime_error);
    EXPECT_TRUE(std::filesystem::exists(path + "/keep"));
    // A folder that cannot be made (a file stands in its way).
    WriteFileBytes(dir.File("plain"), "x");
    try {
        IniFile(dir.File("plain/VelmoraSz.ini")).WriteString("A", "b", "1");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        // The message is in the code page and is converted with ToUtf8. It names both the file and
        // the folder that could not be made.
        EXPECT_EQ(ToUtf8(e.what()), "A(z) " + dir.File("plain/VelmoraSz.ini") +
                                        " fájl nem írható. Ellenőrizze, hogy a(z) " + dir.File("plain") +
                                        " mappa létezik-e és írható-e, és van-e szabad hely a lemezen.");
    }
    EXPECT_EQ(ReadFileBytes(dir.File("plain")), "x");
}

// Two programs saving the same configuration file at once (the main window
// and the settings, or two sessions of one user): each writes its own
// passing file, so neither fails on a rename of the other's file, no
// half-written file is ever put in place and nothing is left behind.
TEST(IniFile, WritersAtTheSameMomentEachUseTheirOwnPassingFile) {
    ScratchDir dir;
    const std::string path = dir.File("VelmoraSz.ini");
    const std::filesystem::path target(path);
    // Each call gives a new name in the target's folder that begins with a dot and the file name.
    const std::filesystem::path first = WriterTempPath(target, ".tmp");
    EXPECT_NE(first, WriterTempPath(target, ".tmp"));
    EXPECT_EQ(first.parent_path(), target.parent_path());
    EXPECT_EQ(first.filename().string().rfind(".VelmoraSz.ini.", 0), 0u) << first;

    constexpr int kWrites = 300;
    std::string failures[2];
    // Each thread writes its own section 300 times and checks after every write that the file
    // still ends in CRLF. Any exception is stored per thread and compared once both threads have
    // joined.
    auto writer = [&](int n) {
        const std::string section = n == 0 ? "Elso" : "Masodik";
        try {
            for (int i = 0; i < kWrites; ++i) {
                IniFile(path).WriteString(section, "szamlalo", std::to_string(i));
                const std::string bytes = ReadFileBytes(path);
                if (bytes.size() < 2 || bytes.substr(bytes.size() - 2) != "\r\n")
                    throw std::runtime_error("a cut-off file was put in place: " + bytes);
            }
        } catch (const std::exception& e) {
            failures[n] = e.what();
        }
    };
    std::thread a(writer, 0), b(writer, 1);
    a.join();
    b.join();
    EXPECT_EQ(failures[0], "");
    EXPECT_EQ(failures[1], "");
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) left.insert(entry.path().filename());
    // Only the configuration file may remain, with no temporary file left behind.
    EXPECT_EQ(left, std::set<std::string>{"VelmoraSz.ini"});
}

TEST(IniAccess, UsesTheProgramsConfigurationFile) {
    ScratchDir dir;
    // An empty ProgramFolders names no file, so a read returns the default and a write throws
    // logic_error.
    SetProgramFolders({});
    EXPECT_EQ(IniReadString("A", "b", "def"), "def");
    EXPECT_THROW(IniWriteString("A", "b", "x"), std::logic_error);

    SetProgramFolders(LocateProgramFolders(dir.Path(), ""));
    IniWriteString("frm_Szerkeszt", "Left", "120");
    EXPECT_EQ(IniReadInteger("FRM_SZERKESZT", "left", 10), 120);
    IniWriteBool("Alapertek", "TeljesKep", false);
    EXPECT_FALSE(IniReadBool("Alapertek", "TeljesKep", true));
    EXPECT_EQ(IniFile(dir.File("VelmoraSz.ini")).ReadString("frm_Szerkeszt", "Left", ""), "120");
    // Cleared again so that later tests do not write into this scratch folder.
    SetProgramFolders({});
}
