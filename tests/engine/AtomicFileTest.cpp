#include "engine/platform/AtomicFile.h"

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
    size_t EntryCount() const { return static_cast<size_t>(std::distance(fs::directory_iterator(Folder.Path()), {})); }

    PlatformTempFolder Folder;
    PlatformLogCapture Log;
};

TEST_F(AtomicFileTest, WritesAndOverwritesWholeFile) {
    const std::string path = Folder / "Player.sav";
    ASSERT_TRUE(AtomicFile::WriteAtomically(path, "a much longer first text"));
    EXPECT_EQ(AtomicFile::ReadWhole(path), "a much longer first text");

    ASSERT_TRUE(AtomicFile::WriteAtomically(path, "short"));
    EXPECT_EQ(AtomicFile::ReadWhole(path), "short");
    EXPECT_EQ(EntryCount(), 1u) << "no temporary file stays behind";
}

TEST_F(AtomicFileTest, KeepsBinaryAndEmptyTexts) {
    const std::string path = Folder / "data.bin";
    const std::string binary("zero\0byte\n\r\xff", 13);
    ASSERT_TRUE(AtomicFile::WriteAtomically(path, binary));
    EXPECT_EQ(AtomicFile::ReadWhole(path), binary);
    ASSERT_TRUE(AtomicFile::WriteAtomically(path, ""));
    EXPECT_EQ(AtomicFile::ReadWhole(path), "");
}

TEST_F(AtomicFileTest, FailedWriteOntoAFolderKeepsItAndLeavesNoTemporaryFile) {
    const std::string path = Folder / "Tutorial.sav";
    fs::create_directory(path);
    std::ofstream(path + "/inside") << "kept";

    EXPECT_FALSE(AtomicFile::WriteAtomically(path, "new"));
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(AtomicFile::ReadWhole(path + "/inside"), "kept");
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
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    const std::string path = Folder / "Player.sav";
    ASSERT_TRUE(AtomicFile::WriteAtomically(path, "previous"));
    fs::permissions(Folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);

    EXPECT_FALSE(AtomicFile::WriteAtomically(path, "new"));
    fs::permissions(Folder.Path(), fs::perms::owner_all);
    EXPECT_EQ(AtomicFile::ReadWhole(path), "previous");
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(AtomicFileTest, ReadingAMissingFileIsQuietReadingAFolderIsLogged) {
    EXPECT_EQ(AtomicFile::ReadWhole(Folder / "none"), std::nullopt);
    EXPECT_TRUE(Log.Lines.empty());
    EXPECT_EQ(AtomicFile::ReadWhole(Folder.Path()), std::nullopt);
    EXPECT_TRUE(Log.Contains(Folder.Path()));
}

TEST_F(AtomicFileTest, MoveAsideReplacesTheTarget) {
    const std::string path = Folder / "Player.sav";
    const std::string aside = Folder / "Player.sav.damaged";
    ASSERT_TRUE(AtomicFile::WriteAtomically(path, "damaged"));
    ASSERT_TRUE(AtomicFile::WriteAtomically(aside, "older damage"));

    EXPECT_TRUE(AtomicFile::MoveAside(path, aside));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(AtomicFile::ReadWhole(aside), "damaged");
    EXPECT_FALSE(AtomicFile::MoveAside(path, aside)) << "nothing left to move";
    EXPECT_EQ(AtomicFile::ReadWhole(aside), "damaged");
}

}  // namespace
