/*
 * Runs AtomicFile against a real temporary folder and checks what each call returns together with
 * what it leaves on disk. The fixture gives each test a fresh folder and log capture, so entry
 * counts and log searches see only that test's work. The write tests plant a file or folder first,
 * because a failed write must keep the old content and add no entry. The later tests cover reading
 * limits, moving aside and the clearing of leftover temporary files, which are recognised by their
 * names alone.
 */
#include "engine/platform/AtomicFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/PlatformLogCapture.h"
#include "engine/PlatformTempFolder.h"

using engine::AtomicFile;
namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    // Counts direct entries only, names with a leading dot included, so a leftover temporary file
    // would raise the number while a file inside a subfolder does not.
    size_t EntryCount() const { return static_cast<size_t>(std::distance(fs::directory_iterator(Folder.Path()), {})); }

    PlatformTempFolder Folder;
    PlatformLogCapture Log;
};

TEST_F(AtomicFileTest, WritesAndOverwritesWholeFile) {
    const std::string path = Folder / "Player.sav";
    ASSERT_TRUE(AtomicFile::WriteAtomically(path, "a much longer first text"));
    EXPECT_EQ(AtomicFile::ReadWhole(path), "a much longer first text");

    // The second text is shorter on purpose: writing over the old bytes without truncating would
    // leave "shorth longer first text".
    ASSERT_TRUE(AtomicFile::WriteAtomically(path, "short"));
    EXPECT_EQ(AtomicFile::ReadWhole(path), "short");
    EXPECT_EQ(EntryCount(), 1u) << "no temporary file stays behind";
}

TEST_F(AtomicFileTest, KeepsBinaryAndEmptyTexts) {
    const std::string path = Folder / "data.bin";
    // The explicit length keeps the zero byte in the middle, where construction from a plain C
    // string would stop after "zero". Thirteen is the twelve bytes written out plus the literal's
    // terminator, so the text also ends in a zero byte.
    const std::string binary("zero\0byte\n\r\xff", 13);
    ASSERT_TRUE(AtomicFile::WriteAtomically(path, binary));
    EXPECT_EQ(AtomicFile::ReadWhole(path), binary);
    // An empty file must read back as an empty string, which differs from the nullopt given for a
    // missing one.
    ASSERT_TRUE(AtomicFile::WriteAtomically(path, ""));
    EXPECT_EQ(AtomicFile::ReadWhole(path), "");
}

TEST_F(AtomicFileTest, FailedWriteOntoAFolderKeepsItAndLeavesNoTemporaryFile) {
    const std::string path = Folder / "Tutorial.sav";
    fs::create_directory(path);
    // The inner file shows that the folder was left alone, not removed and created anew.
    std::ofstream(path + "/inside") << "kept";

    EXPECT_FALSE(AtomicFile::WriteAtomically(path, "new"));
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(AtomicFile::ReadWhole(path + "/inside"), "kept");
    // The one entry is Tutorial.sav itself; its inner file is not counted.
    EXPECT_EQ(EntryCount(), 1u);
    EXPECT_TRUE(Log.Contains(path));
}

TEST_F(AtomicFileTest, FailedWriteIntoAMissingFolderReportsIt) {
    const std::string path = Folder / "missing/Player.sav";
    EXPECT_FALSE(AtomicFile::WriteAtomically(path, "new"));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(Log.Contains(path));
}

TEST_F(AtomicFileTest, FailedWriteIntoAReadOnlyFolderKeepsThePreviousFile) {
    // Permission bits do not hold root back, so the write expected to fail below would succeed.
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    const std::string path = Folder / "Player.sav";
    ASSERT_TRUE(AtomicFile::WriteAtomically(path, "previous"));
    // Read and execute stay on so that the folder can still be listed and its files opened, while
    // creating or renaming entries in it fails.
    fs::permissions(Folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);

    EXPECT_FALSE(AtomicFile::WriteAtomically(path, "new"));
    // The check above is an EXPECT, so this line runs even if it fails. Without write permission
    // on the folder its entries could not be deleted afterwards.
    fs::permissions(Folder.Path(), fs::perms::owner_all);
    EXPECT_EQ(AtomicFile::ReadWhole(path), "previous");
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(AtomicFileTest, ReadingAMissingFileIsQuietReadingAFolderIsLogged) {
    EXPECT_EQ(AtomicFile::ReadWhole(Folder / "none"), std::nullopt);
    // Must come before the folder is read, since that call adds a log line.
    EXPECT_TRUE(Log.Lines.empty());
    EXPECT_EQ(AtomicFile::ReadWhole(Folder.Path()), std::nullopt);
    EXPECT_TRUE(Log.Contains(Folder.Path()));
}

TEST_F(AtomicFileTest, MoveAsideNeverReplacesTheTarget) {
    const std::string path = Folder / "Player.sav";
    const std::string aside = Folder / "Player.sav.damaged-1";
    ASSERT_TRUE(AtomicFile::WriteAtomically(path, "damaged"));
    // The target has to exist beforehand: a plain POSIX rename would replace it without an error.
    ASSERT_TRUE(AtomicFile::WriteAtomically(aside, "older damage"));

    EXPECT_FALSE(AtomicFile::MoveAside(path, aside));
    EXPECT_EQ(AtomicFile::ReadWhole(path), "damaged");
    EXPECT_EQ(AtomicFile::ReadWhole(aside), "older damage");

    EXPECT_TRUE(AtomicFile::MoveAside(path, Folder / "Player.sav.damaged-2"));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(AtomicFile::ReadWhole(Folder / "Player.sav.damaged-2"), "damaged");
}

TEST_F(AtomicFileTest, ReadsStopAtTheSizeLimitAndAtAnythingButARegularFile) {
    const std::string path = Folder / "level.json";
    std::ofstream(path) << std::string(100, 'x');
    // The limit is inclusive: 100 bytes pass at 100 and are refused at 99.
    EXPECT_EQ(AtomicFile::Read(path, 100).Status, AtomicFile::ReadStatus::Read);
    EXPECT_EQ(AtomicFile::Read(path, 99).Status, AtomicFile::ReadStatus::TooLarge);

    const std::string pipe = Folder / "pipe";
    // Opening a pipe for reading normally blocks until a writer opens it, so a plain open would
    // hang the test here.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(AtomicFile::Read(pipe).Status, AtomicFile::ReadStatus::Unreadable) << "and does not wait for a writer";
    const std::string endless = Folder / "endless";
    // The link itself is harmless but its target never ends, so the kind of file must be judged
    // after following the link.
    fs::create_symlink("/dev/zero", endless);
    EXPECT_EQ(AtomicFile::Read(endless).Status, AtomicFile::ReadStatus::Unreadable);
    EXPECT_EQ(AtomicFile::ReadWhole(endless), std::nullopt);
    EXPECT_TRUE(Log.Contains("it is a device"));
}

TEST_F(AtomicFileTest, TemporaryFilesAreKnownByName) {
    struct Case {
        const char* Name;
        bool Temporary;
    };
    // A temporary name needs a leading dot, a non-empty file name, ".partial-" and then exactly
    // six letters or digits. The false cases each break one part: no dot, five characters, seven,
    // a hyphen among them, nothing before the marker, or no marker.
    for (Case c : {Case{".Player.sav.partial-a1B2c3", true}, Case{".settings.json.partial-XXXXXX", true},
                   Case{"Player.sav.partial-a1B2c3", false}, Case{".Player.sav.partial-a1B2c", false},
                   Case{".Player.sav.partial-a1B2c3d", false}, Case{".Player.sav.partial-a1B2-3", false},
                   Case{".partial-a1B2c3", false}, Case{"Player.sav", false}, Case{".Player.sav.a1B2c3", false}}) {
        EXPECT_EQ(AtomicFile::IsTemporaryName(c.Name), c.Temporary) << c.Name;
    }
}

TEST_F(AtomicFileTest, StaleTemporaryFilesAreRemovedAndNothingElse) {
    for (const char* name : {".Player.sav.partial-a1B2c3", ".settings.json.partial-Zz09Aa", "Player.sav",
                             "Player.sav.damaged-20261224T120000Z", ".Player.sav.a1B2c3"})
        std::ofstream(Folder / name) << "x";
    fs::create_directory(Folder / ".Tutorial.sav.partial-abcdef");  // not one of our files

    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(Folder.Path()), 2);
    // Five files and one folder were planted and two files removed, which leaves three files and
    // the folder.
    EXPECT_EQ(EntryCount(), 4u);
    EXPECT_TRUE(fs::exists(Folder / "Player.sav"));
    EXPECT_FALSE(fs::exists(Folder / ".Player.sav.partial-a1B2c3"));
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(Folder / "missing"), 0);
}

}  // namespace
