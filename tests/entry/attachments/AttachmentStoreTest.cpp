#include <gtest/gtest.h>

#include "AttachmentStore.h"
#include "CodePage.h"
#include "PathText.h"
#include "TestFolder.h"

namespace fs = std::filesystem;

namespace {

std::string Text(const fs::path& p) { return FromFsPath(p); }

}  // namespace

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
    for (const Case& c : cases) EXPECT_EQ(AttachmentName(c.id, Utf8ToCp1250(c.file)), Utf8ToCp1250(c.stored)) << c.file;
}

TEST(AttachmentStore, StorePathsJoinWithOneSlash) {
    EXPECT_EQ(StoreFilePath("/srv/dok", "0000001-1.pdf"), "/srv/dok/0000001-1.pdf");
    EXPECT_EQ(StoreFilePath("/srv/dok/", "0000001-1.pdf"), "/srv/dok/0000001-1.pdf");
    EXPECT_EQ(StoreTmpFolder("/srv/dok"), "/srv/dok/tmp");
    EXPECT_EQ(FileNameOnly("/a/b/Számla 1.pdf"), "Számla 1.pdf");
}

TEST(AttachmentStore, StoreFolderIsCreatedOrRefusedWithAReason) {
    TestFolder dir;
    const std::string nested = Text(dir.Path() / "Dok" / "2024");
    EXPECT_EQ(EnsureStoreFolder(nested), "");
    EXPECT_TRUE(fs::is_directory(dir.Path() / "Dok" / "2024"));

    const fs::path file = dir.Write("plain-file", "x");
    const std::string underFile = Text(file / "Dok");
    EXPECT_EQ(EnsureStoreFolder(underFile), Utf8ToCp1250("Nem létező mentés útvonal: \"") + underFile + "\"");
    // An empty store path would mean the working folder: refused outright.
    EXPECT_NE(EnsureStoreFolder(""), "");
    EXPECT_FALSE(fs::exists("Dok"));
}

TEST(AttachmentStore, CopyReplacesTheTargetWithTheWholeFile) {
    TestFolder dir;
    const std::string content("bin\r\n\0\xff end", 12);
    const fs::path source = dir.Write("forrás mappa/Számla ő ű.PDF", content);
    const fs::path store = dir.Path() / "store";
    fs::create_directories(store);
    dir.Write("store/0000042-1.PDF", "old copy");

    EXPECT_EQ(CopyIntoStore(Text(source), Text(store), "0000042-1.PDF"), "");
    EXPECT_EQ(TestFolder::Read(store / "0000042-1.PDF"), content);
    EXPECT_EQ(std::distance(fs::directory_iterator(store), fs::directory_iterator()), 1) << "no passing file left";
}

TEST(AttachmentStore, FailedCopyLeavesTheOldFileAndSaysWhy) {
    TestFolder dir;
    const fs::path store = dir.Path() / "store";
    fs::create_directories(store);
    dir.Write("store/0000001-1.pdf", "kept");

    // The source went away after it was chosen.
    const std::string missing = Text(dir.Path() / "elveszett.pdf");
    EXPECT_EQ(CopyIntoStore(missing, Text(store), "0000001-1.pdf"),
              Utf8ToCp1250("Nem létező állomány: \"") + missing + "\"");
    EXPECT_EQ(TestFolder::Read(store / "0000001-1.pdf"), "kept");

    // A target that cannot be written (a folder path under a plain file,
    // refused even to root).
    const fs::path source = dir.Write("a.pdf", "new");
    const fs::path blocker = dir.Write("blocker", "x");
    const std::string error = CopyIntoStore(Text(source), Text(blocker / "store"), "0000001-1.pdf");
    EXPECT_EQ(error.rfind(Utf8ToCp1250("A file másolása nem sikerült: "), 0), 0u) << error;
    EXPECT_NE(error.find("\r\n"), std::string::npos) << "the reason follows";
}

TEST(AttachmentStore, PickingTheStoredFileItselfKeepsIt) {
    TestFolder dir;
    const fs::path stored = dir.Write("store/0000003-1.txt", "same");
    EXPECT_EQ(CopyIntoStore(Text(stored), Text(dir.Path() / "store"), "0000003-1.txt"), "");
    EXPECT_EQ(TestFolder::Read(stored), "same");
}

TEST(AttachmentStore, ViewingCopiesIntoTmpUnderTheOwnName) {
    TestFolder dir;
    const std::string store = Text(dir.Path() / "store");
    dir.Write("store/0000042-1.PDF", "first");
    std::string error;
    const std::string copy = CopyForViewing(store, "0000042-1.PDF", Utf8ToCp1250("Számla.PDF"), error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(copy, store + "/tmp/" + Utf8ToCp1250("Számla.PDF"));
    EXPECT_EQ(TestFolder::Read(dir.Path() / "store" / "tmp" / "Számla.PDF"), "first");

    // Viewing again replaces the earlier copy; a folder in the own name
    // does not lead out of the tmp folder.
    dir.Write("store/0000042-1.PDF", "second");
    EXPECT_EQ(CopyForViewing(store, "0000042-1.PDF", "../../Sz.PDF", error), store + "/tmp/Sz.PDF");
    EXPECT_EQ(TestFolder::Read(dir.Path() / "store" / "tmp" / "Sz.PDF"), "second");

    EXPECT_EQ(CopyForViewing(store, "0000043-1.PDF", "x.pdf", error), "");
    EXPECT_EQ(error, Utf8ToCp1250("Nem létező állomány"));
}
