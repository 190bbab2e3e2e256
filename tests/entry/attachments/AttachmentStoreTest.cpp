/*
 * Tests the attachment store: how a record id and a chosen file's name become a stored name, how
 * store and tmp paths are joined, and how files are copied into the store and back out for
 * viewing. The store functions work on Windows-1250 text, so expected names and messages are
 * written in UTF-8 and converted with Utf8ToCp1250 before comparing, while files are reached
 * through std::filesystem paths. Copies into the store go through a passing file beside the
 * target, so several tests count the store folder's entries afterwards to show that none is left.
 * A FileWriter can be handed to CopyIntoStore to make a copy come out short or fail.
 */
#include <gtest/gtest.h>

#include "AttachmentStore.h"
#include "CodePage.h"
#include "HostileInput.h"
#include "PathText.h"
#include "TestFolder.h"

namespace fs = std::filesystem;

namespace {

// Turns a std::filesystem path into the std::string form that the store functions take.
std::string Text(const fs::path& p) { return FromFsPath(p); }

}  // namespace

// The stored name is the id zero-padded to seven digits, then "-1", then the extension from the
// last dot of the file name only, with its case kept. For example, 42 with "Számla.PDF" gives
// "0000042-1.PDF", and 12345678 keeps all eight digits. "arch.tar.gz" keeps only ".gz", "vege."
// keeps the lone dot, and ".jpg" counts wholly as the extension.
TEST(AttachmentName, FollowsTheNameRule) {
    struct Case {
        long long id;
        const char* file;
        const char* stored;
    } cases[] = {
        {42, "Számla.PDF", "0000042-1.PDF"},
        {12345678, "Számla.PDF", "12345678-1.PDF"},
        {7, "leiras", "0000007-1"},
        {1, "/home/a.b/scan", "0000001-1"},  // a dot in the folder is not an extension
        {1, "/home/x/arch.tar.gz", "0000001-1.gz"},
        {9999999, "kep.jpeg", "9999999-1.jpeg"},
        {5, ".jpg", "0000005-1.jpg"},  // the scanned page's extension alone
        {3, "vege.", "0000003-1."},
    };
    // Both sides are converted because AttachmentName works on Windows-1250 text. Streaming c.file
    // names the failing case.
    for (const Case& c : cases) EXPECT_EQ(AttachmentName(c.id, Utf8ToCp1250(c.file)), Utf8ToCp1250(c.stored)) << c.file;
}

// Exactly one slash separates folder and name whether or not the folder already ends in one.
// FileNameOnly keeps the spaces and accents of the last component.
TEST(AttachmentStore, StorePathsJoinWithOneSlash) {
    EXPECT_EQ(StoreFilePath("/srv/dok", "0000001-1.pdf"), "/srv/dok/0000001-1.pdf");
    EXPECT_EQ(StoreFilePath("/srv/dok/", "0000001-1.pdf"), "/srv/dok/0000001-1.pdf");
    EXPECT_EQ(StoreTmpFolder("/srv/dok"), "/srv/dok/tmp");
    EXPECT_EQ(FileNameOnly("/a/b/Számla 1.pdf"), "Számla 1.pdf");
}

// EnsureStoreFolder returns an empty string on success, creating every missing level, or else the
// reason as text.
TEST(AttachmentStore, StoreFolderIsCreatedOrRefusedWithAReason) {
    TestFolder dir;
    const std::string nested = Text(dir.Path() / "Dok" / "2024");
    EXPECT_EQ(EnsureStoreFolder(nested), "");
    EXPECT_TRUE(fs::is_directory(dir.Path() / "Dok" / "2024"));

    // A plain file where a folder is needed makes creation impossible, and the message is a fixed
    // prefix followed by the path in quotes.
    const fs::path file = dir.Write("plain-file", "x");
    const std::string underFile = Text(file / "Dok");
    EXPECT_EQ(EnsureStoreFolder(underFile), Utf8ToCp1250("Nem létező mentés útvonal: \"") + underFile + "\"");
    // An empty store path would mean the working folder: refused outright.
    EXPECT_NE(EnsureStoreFolder(""), "");
    // A relative "Dok" would land in the working folder, and nothing by that name may have been
    // made there.
    EXPECT_FALSE(fs::exists("Dok"));
}

TEST(AttachmentStore, CopyReplacesTheTargetWithTheWholeFile) {
    TestFolder dir;
    // The bytes include CR LF, a NUL and 0xFF, and the explicit length keeps what follows the NUL.
    // The copy must reproduce them exactly.
    const std::string content("bin\r\n\0\xff end", 12);
    const fs::path source = dir.Write("forrás mappa/Számla ő ű.PDF", content);
    const fs::path store = dir.Path() / "store";
    fs::create_directories(store);
    // An older file under the target name has to be replaced, not appended to.
    dir.Write("store/0000042-1.PDF", "old copy");

    EXPECT_EQ(CopyIntoStore(source, Text(store), "0000042-1.PDF"), "");
    EXPECT_EQ(ReadFileBytes(store / "0000042-1.PDF"), content);
    // A single entry means that only the target remains and no passing file is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(store), fs::directory_iterator()), 1) << "no passing file left";
}

TEST(AttachmentStore, FailedCopyLeavesTheOldFileAndSaysWhy) {
    TestFolder dir;
    const fs::path store = dir.Path() / "store";
    fs::create_directories(store);
    dir.Write("store/0000001-1.pdf", "kept");

    // The source went away after it was chosen.
    const std::string missing = Text(dir.Path() / "elveszett.pdf");
    // A missing source gives the fixed prefix and the quoted path, and the stored file keeps its
    // old bytes.
    EXPECT_EQ(CopyIntoStore(ToFsPath(missing), Text(store), "0000001-1.pdf"),
              Utf8ToCp1250("Nem létező állomány: \"") + missing + "\"");
    EXPECT_EQ(ReadFileBytes(store / "0000001-1.pdf"), "kept");

    // A target that cannot be written (a folder path under a plain file,
    // refused even to root).
    const fs::path source = dir.Write("a.pdf", "new");
    const fs::path blocker = dir.Write("blocker", "x");
    // The store folder would sit under a plain file, so the write fails. rfind(prefix, 0) == 0 is
    // the starts-with test, and the CR LF separates the prefix from the system's reason.
    const std::string error = CopyIntoStore(source, Text(blocker / "store"), "0000001-1.pdf");
    EXPECT_EQ(error.rfind(Utf8ToCp1250("A file másolása nem sikerült: "), 0), 0u) << error;
    EXPECT_NE(error.find("\r\n"), std::string::npos) << "the reason follows";
}

TEST(AttachmentStore, PickingTheStoredFileItselfKeepsIt) {
    TestFolder dir;
    const fs::path stored = dir.Write("store/0000003-1.txt", "same");
    // Source and target are the same file, so the copy must not truncate it before reading.
    EXPECT_EQ(CopyIntoStore(stored, Text(dir.Path() / "store"), "0000003-1.txt"), "");
    EXPECT_EQ(ReadFileBytes(stored), "same");
}

TEST(AttachmentStore, ViewingCopiesIntoTmpUnderTheOwnName) {
    TestFolder dir;
    const std::string store = Text(dir.Path() / "store");
    dir.Write("store/0000042-1.PDF", "first");
    std::string error;
    // The viewing copy goes to the store's tmp folder under the file's own name, and its path is
    // returned as text.
    const std::string copy = CopyForViewing(store, "0000042-1.PDF", Utf8ToCp1250("Számla.PDF"), error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(copy, store + "/tmp/" + Utf8ToCp1250("Számla.PDF"));
    EXPECT_EQ(ReadFileBytes(dir.Path() / "store" / "tmp" / "Számla.PDF"), "first");

    // Viewing again replaces the earlier copy; a folder in the own name
    // does not lead out of the tmp folder.
    dir.Write("store/0000042-1.PDF", "second");
    // Only the last component of "../../Sz.PDF" is used, so the copy stays inside tmp and
    // overwrites any earlier copy of that name.
    EXPECT_EQ(CopyForViewing(store, "0000042-1.PDF", "../../Sz.PDF", error), store + "/tmp/Sz.PDF");
    EXPECT_EQ(ReadFileBytes(dir.Path() / "store" / "tmp" / "Sz.PDF"), "second");

    // A missing stored file gives an empty path and a message without the path.
    EXPECT_EQ(CopyForViewing(store, "0000043-1.PDF", "x.pdf", error), "");
    EXPECT_EQ(error, Utf8ToCp1250("Nem létező állomány"));
}

// DisplayFileName keeps the last path component in Windows-1250. Letters outside the code page
// lose their accents (Ø to O), characters with no Latin base become one "_" each, and so do bytes
// that are not UTF-8, such as each lone 0xE9. The folder "año" plays no part.
TEST(AttachmentStore, OwnNameOutsideWindows1250LosesOnlyItsAccents) {
    struct Case {
        std::string file;   // the name in the file system (UTF-8 or any bytes)
        const char* shown;  // origfilenev, as UTF-8
    } cases[] = {
        {std::string(hostile::kFileNameOutside1250), "Factura_ano n ç.pdf"},
        {"Számla ő ű Š ž ľ.PDF", "Számla ő ű Š ž ľ.PDF"},  // Windows-1250 holds these
        {"Øresund Åland.pdf", "Oresund Aland.pdf"},
        {"請求書 €?.pdf", "___ €?.pdf"},
        {"latin1-\xe9t\xe9.pdf", "latin1-_t_.pdf"},  // a name in another encoding
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cp1250ToUtf8(DisplayFileName(fs::path("/a/año") / c.file)), c.shown) << c.file;
}

// The source is opened by its own path, not by the converted name, and the stored name only takes
// the id and ".pdf" from that name.
TEST(AttachmentStore, SourceOutsideWindows1250IsCopiedByItsOwnPath) {
    TestFolder dir;
    const fs::path source = dir.Write("Letöltések/Számlák año/" + std::string(hostile::kFileNameOutside1250), "%PDF ñ");
    const std::string store = Text(dir.Path() / "Dok");
    fs::create_directories(dir.Path() / "Dok");
    const std::string stored = AttachmentName(42, DisplayFileName(source));
    EXPECT_EQ(stored, "0000042-1.pdf");
    EXPECT_EQ(CopyIntoStore(source, store, stored), "");
    EXPECT_EQ(ReadFileBytes(dir.Path() / "Dok" / "0000042-1.pdf"), "%PDF ñ");
}

// The copy is checked whoever writes it: one that comes out short or fails
// half-way is refused with the reason, the old stored file stays and no
// passing file is left; a complete one replaces it.
TEST(AttachmentStore, ShortOrBrokenCopyIsRefusedAndLeavesNoPassingFile) {
    // The content is 70000 bytes, so a 4096-byte copy is measurably short.
    const std::string content(70000, 'x');
    // This builds a writer that writes only the first `bytes` bytes of the source and then reports
    // `result`. A short copy with no error and a partial copy with an error are both made this
    // way.
    const auto writeFirst = [](size_t bytes, std::error_code result) {
        return [bytes, result](const fs::path& from, const fs::path& to) {
            std::ofstream(to, std::ios::binary) << ReadFileBytes(from).substr(0, bytes);
            return result;
        };
    };
    struct Case {
        const char* name;
        FileWriter writer;
        const char* reason;  // in the message; nullptr: the copy succeeds
    } cases[] = {
        {"short", writeFirst(4096, {}), "A másolat hiányos: 4096 / 70000 bájt került át."},
        {"broken", writeFirst(100, std::make_error_code(std::errc::no_space_on_device)), "\r\n"},
        {"whole", CopyWholeFile, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder dir;
        const fs::path source = dir.Write("Számla.pdf", content);
        dir.Write("Dok/0000042-1.pdf", "old invoice");
        // The fourth argument replaces the writer that would otherwise do the copy.
        const std::string error = CopyIntoStore(source, Text(dir.Path() / "Dok"), "0000042-1.pdf", c.writer);
        if (c.reason) {
            EXPECT_EQ(error.rfind(Utf8ToCp1250("A file másolása nem sikerült: "), 0), 0u) << error;
            EXPECT_NE(error.find(Utf8ToCp1250(c.reason)), std::string::npos) << error;
            EXPECT_EQ(ReadFileBytes(dir.Path() / "Dok" / "0000042-1.pdf"), "old invoice");
        } else {
            EXPECT_EQ(error, "");
            EXPECT_EQ(ReadFileBytes(dir.Path() / "Dok" / "0000042-1.pdf"), content);
        }
        // Each case has its own TestFolder, so one entry means that only the stored file is there.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path() / "Dok"), fs::directory_iterator()), 1)
            << "no passing file left";
    }
}

// Two workstations copying to the same stored name each write their own
// passing file: a half file of the other one (here left under the name every
// writer used to share) is neither written into nor renamed into place.
TEST(AttachmentStore, EachCopyWritesItsOwnPassingFile) {
    TestFolder dir;
    const fs::path source = dir.Write("a.pdf", "mine");
    // This leftover stands for another workstation's half-written file under a fixed passing name,
    // and it must stay untouched.
    const fs::path others = dir.Write("Dok/.0000042-1.pdf.part", "other workstation, half");
    std::vector<fs::path> passing;
    // The writer records each passing path it is given, then does a whole copy.
    const FileWriter recording = [&](const fs::path& from, const fs::path& to) {
        passing.push_back(to);
        return CopyWholeFile(from, to);
    };
    ASSERT_EQ(CopyIntoStore(source, Text(dir.Path() / "Dok"), "0000042-1.pdf", recording), "");
    ASSERT_EQ(CopyIntoStore(source, Text(dir.Path() / "Dok"), "0000042-1.pdf", recording), "");
    EXPECT_EQ(ReadFileBytes(dir.Path() / "Dok" / "0000042-1.pdf"), "mine");
    EXPECT_EQ(ReadFileBytes(others), "other workstation, half");
    ASSERT_EQ(passing.size(), 2u);
    // Two calls to the same stored name must use different passing files.
    EXPECT_NE(passing[0], passing[1]);
    for (const fs::path& p : passing) {
        EXPECT_EQ(p.parent_path(), dir.Path() / "Dok");
        // Each passing file is named dot, stored name, dot, something, ".part", and sits in the
        // store folder itself.
        EXPECT_EQ(p.filename().string().rfind(".0000042-1.pdf.", 0), 0u) << p;
        EXPECT_EQ(p.extension(), ".part");
    }
}

// Even a source that is a shell script with execute bits must give copies without any execute bit,
// both in the store and in tmp.
TEST(AttachmentStore, StoredAndViewingCopiesAreNeverPrograms) {
    TestFolder dir;
    const fs::path source = dir.Write("szamla.pdf", "#!/bin/sh\ntouch pwned\n");
    // This gives the source rwx for owner and group and read for others, so the execute bits are
    // set on the source.
    fs::permissions(source, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read);
    const std::string store = Text(dir.Path() / "Dok");
    fs::create_directories(dir.Path() / "Dok");
    ASSERT_EQ(CopyIntoStore(source, store, "0000042-1.pdf"), "");
    std::string error;
    const std::string viewing = CopyForViewing(store, "0000042-1.pdf", "szamla.pdf", error);
    ASSERT_EQ(error, "");
    const fs::perms exec = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    EXPECT_EQ(fs::status(dir.Path() / "Dok" / "0000042-1.pdf").permissions() & exec, fs::perms::none);
    EXPECT_EQ(fs::status(ToFsPath(viewing)).permissions() & exec, fs::perms::none);
}
