/*
 * Checks how saved records are read and written, and above all what happens when the file on disk
 * is not what was saved. A missing file is quiet and simply gives no record. A damaged one is
 * moved aside under a new name and saving goes on. One that cannot be read stays where it is, and
 * SaveFile then refuses to write to that path until ForgetTroubles is called. These troubles are
 * kept by SaveFile itself, not by an object, so they carry over from one call to the next.
 */
#include "engine/platform/SaveFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "engine/PlatformDamagedCopies.h"
#include "engine/PlatformLogCapture.h"
#include "engine/PlatformTempFolder.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/JsonText.h"

using engine::SaveFile;
namespace fs = std::filesystem;

namespace {

class SaveFileTest : public ::testing::Test {
protected:
    // Troubles outlive the test object, so they are cleared here or the next test would start with
    // them.
    void TearDown() override { SaveFile::ForgetTroubles(); }
    // Goes around SaveFile, as a change from outside would. The stream is closed at the end of the
    // statement, so the bytes are in the file when the call returns.
    void Write(const std::string& text) const { std::ofstream(Path, std::ios::binary) << text; }
    // Balanced brackets, well formed at any depth: 2 gives [[]].
    static std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

    PlatformTempFolder Folder;
    // Built from Folder, which therefore has to be declared first.
    const std::string Path = Folder / "Stats.sav";
    PlatformLogCapture Log;
};

TEST_F(SaveFileTest, AMissingFileIsQuietAndAGoodOneIsReadBack) {
    EXPECT_EQ(SaveFile::ReadRecord(Path), std::nullopt);
    EXPECT_TRUE(Log.Lines.empty());

    nlohmann::ordered_json record = {{"Wins", 3}, {"Best", {{"Streak", 7}}}};
    ASSERT_TRUE(SaveFile::WriteRecord(Path, record, 4));
    EXPECT_EQ(SaveFile::ReadRecord(Path), record);
    EXPECT_EQ(SaveFile::Trouble(), std::nullopt);
}

// The number stays the same while a file is left alone and differs when another file takes its
// path, which shows a save even if the contents are equal. 0 means there is no file to ask about.
ino_t InodeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// A record saved again unchanged is not written again, unless the file was changed or removed
// meanwhile: what is on disk is always the last record saved.
TEST_F(SaveFileTest, AnUnchangedRecordIsWrittenOnlyWhileTheFileIsNotAsItWasLeft) {
    const nlohmann::ordered_json record = {{"Wins", 3}};
    ASSERT_TRUE(SaveFile::WriteRecord(Path, record, 2));
    const ino_t written = InodeOf(Path);
    ASSERT_TRUE(SaveFile::WriteRecord(Path, record, 2));
    EXPECT_EQ(InodeOf(Path), written) << "saved again unchanged, the file is left alone";

    // The record equals the last one saved, so comparing records alone would skip this write and
    // leave the foreign 9 on disk. The file's own state has to be looked at too.
    Write("{\"Wins\": 9}\n");
    ASSERT_TRUE(SaveFile::WriteRecord(Path, record, 2));
    EXPECT_EQ(SaveFile::ReadRecord(Path), record) << "a file changed by hand is written again";

    fs::remove(Path);
    ASSERT_TRUE(SaveFile::WriteRecord(Path, record, 2));
    EXPECT_EQ(SaveFile::ReadRecord(Path), record) << "a removed file is written again";

    const nlohmann::ordered_json next = {{"Wins", 4}};
    ASSERT_TRUE(SaveFile::WriteRecord(Path, next, 2));
    EXPECT_EQ(SaveFile::ReadRecord(Path), next);
}

// Text is a std::string because one case begins with a zero byte, at which a plain C string would
// end.
struct DamagedCase {
    const char* Name;
    std::string Text;
};

class DamagedSaveFiles : public SaveFileTest, public ::testing::WithParamInterface<DamagedCase> {};

// Reading is what moves the file away: afterwards the path is free and the copy holds the same
// bytes. That is why the next write may go ahead, unlike after an unreadable file.
TEST_P(DamagedSaveFiles, AreKeptAsideAndTheNextWriteStartsAfresh) {
    Write(GetParam().Text);
    EXPECT_EQ(SaveFile::ReadRecord(Path), std::nullopt);
    EXPECT_FALSE(fs::exists(Path));
    EXPECT_EQ(DamagedCopiesOf(Path), std::vector<std::string>{GetParam().Text});
    EXPECT_TRUE(Log.Contains("damaged"));

    EXPECT_TRUE(SaveFile::WriteRecord(Path, {{"Wins", 1}}, 2));
    EXPECT_EQ(SaveFile::ReadRecord(Path), (nlohmann::ordered_json{{"Wins", 1}}));
    EXPECT_EQ(SaveFile::Trouble(), std::nullopt) << "a damaged file does not stop saving";
}

// The last two are well-formed JSON and are refused for their limits. 100000 nested brackets could
// exhaust the stack of a parser that recurses, and the trailing spaces push the file 11 bytes past
// MaxFileSize.
INSTANTIATE_TEST_SUITE_P(
    SaveFile, DamagedSaveFiles,
    ::testing::Values(DamagedCase{"Empty", ""}, DamagedCase{"Truncated", "{\"Wins\": 3, "},
                      DamagedCase{"Binary", std::string("\x00\xff\x01", 3)},
                      DamagedCase{"NestedTooDeep", "{\"Wins\": " + std::string(100000, '[') + std::string(100000, ']') + "}"},
                      DamagedCase{"LargerThanAnyOfOurs", "{\"Wins\": 3}" + std::string(engine::AtomicFile::MaxFileSize, ' ')}),
    [](const auto& info) { return std::string(info.param.Name); });

// Exactly MaxDepth levels still pass and one more does not. The reason given tells too much depth
// from broken text.
TEST_F(SaveFileTest, NestingIsRefusedOnlyBeyondTheDepthLimit) {
    std::string why;
    EXPECT_TRUE(engine::JsonText::Parse(Nested(engine::JsonText::MaxDepth), why));
    EXPECT_FALSE(engine::JsonText::Parse(Nested(engine::JsonText::MaxDepth + 1), why));
    EXPECT_NE(why.find("deeper"), std::string::npos) << why;
    EXPECT_FALSE(engine::JsonText::Parse("{\"a\": [1, 2", why));
    EXPECT_NE(why.find("JSON"), std::string::npos) << why;
}

// The rounds can easily fall within the same second, and the copies are named by the second, so
// the names must be kept apart in some further way.
TEST_F(SaveFileTest, EveryDamagedCopyIsKeptNoneIsOverwritten) {
    for (const char* text : {"first damage", "second damage", "third damage"}) {
        Write(text);
        EXPECT_EQ(SaveFile::ReadRecord(Path), std::nullopt);
    }
    EXPECT_EQ(DamagedCopiesOf(Path), (std::vector<std::string>{"first damage", "second damage", "third damage"}));
}

TEST_F(SaveFileTest, ACopyIsNamedAfterItsFileAndTheTimeInUtc) {
    Write("damage");
    const std::string aside = SaveFile::SetAsideDamaged(Path, "a test");
    const std::string name = fs::path(aside).filename().string();
    // Stats.sav.damaged-20261224T235959Z
    ASSERT_EQ(name.size(), std::string("Stats.sav.damaged-").size() + 16) << name;
    EXPECT_EQ(name.rfind("Stats.sav.damaged-20", 0), 0u) << name;
    EXPECT_EQ(name[26], 'T') << name;
    EXPECT_EQ(name.back(), 'Z') << name;
    EXPECT_TRUE(Log.Contains("a test"));
}

// Make puts something unreadable at the path; Reason is the text expected in brackets in the
// message to the player.
struct UnreadableCase {
    const char* Name;
    std::function<void(const std::string& path)> Make;
    const char* Reason;
};

class UnreadableSaveFiles : public SaveFileTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableSaveFiles, AreLeftAloneAndNeverWrittenOverInThisRun) {
    GetParam().Make(Path);
    // Looks at the link itself rather than its target, so replacing the link by a plain file would
    // be noticed.
    const auto kind = fs::symlink_status(Path).type();

    EXPECT_EQ(SaveFile::ReadRecord(Path), std::nullopt);
    // The failed read has marked the path, so this write is refused.
    EXPECT_FALSE(SaveFile::WriteRecord(Path, {{"Wins", 1}}, 2));
    EXPECT_EQ(fs::symlink_status(Path).type(), kind) << "still there as it was";
    EXPECT_TRUE(DamagedCopiesOf(Path).empty()) << "not damaged, only unreadable";
    EXPECT_TRUE(Log.Contains("cannot be read"));

    auto trouble = SaveFile::Trouble();
    ASSERT_TRUE(trouble);
    EXPECT_EQ(*trouble, std::string("Progress cannot be saved this time: Stats.sav cannot be read (") +
                            GetParam().Reason + ")");

    SaveFile::ForgetTroubles();  // the next run tries again
    EXPECT_EQ(SaveFile::Trouble(), std::nullopt);
}

// Opening a pipe that nobody writes to can block for ever, and /dev/zero never ends, so the kind
// has to be known before the contents are read. The link is followed to name the reason, yet stays
// in place itself.
INSTANTIATE_TEST_SUITE_P(
    SaveFile, UnreadableSaveFiles,
    ::testing::Values(
        UnreadableCase{"AFolder", [](const std::string& path) { fs::create_directory(path); }, "it is a folder"},
        UnreadableCase{"APipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
                       "it is a pipe"},
        UnreadableCase{"ALinkToAnEndlessDevice",
                       [](const std::string& path) { fs::create_symlink("/dev/zero", path); }, "it is a device"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SaveFileTest, AFileWithoutReadPermissionIsUnreadable) {
    // Permission bits do not stop the superuser, so the read would succeed and the test would
    // prove nothing.
    if (geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
    Write("{\"Wins\": 3}");
    fs::permissions(Path, fs::perms::none);
    EXPECT_EQ(SaveFile::ReadRecord(Path), std::nullopt);
    // The folder can still be written to, so a new file could take this one's place. The refusal
    // comes from the remembered failure, and the 3 read back below shows the old record survived.
    EXPECT_FALSE(SaveFile::WriteRecord(Path, {{"Wins", 1}}, 2));
    fs::permissions(Path, fs::perms::owner_all);
    EXPECT_EQ(SaveFile::ReadRecord(Path), (nlohmann::ordered_json{{"Wins", 3}}));
}

TEST_F(SaveFileTest, ADamagedFileThatCannotBeMovedAsideIsNotWrittenOver) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    Write("damage");
    // Without write permission on the folder the file can be read and found damaged, but not
    // renamed.
    fs::permissions(Folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(SaveFile::ReadRecord(Path), std::nullopt);
    // Writing is possible again from here on, so the refusal below rests on the failed move and
    // not on the folder.
    fs::permissions(Folder.Path(), fs::perms::owner_all);
    EXPECT_FALSE(SaveFile::WriteRecord(Path, {{"Wins", 1}}, 2));
    EXPECT_EQ(engine::AtomicFile::ReadWhole(Path), "damage");
}

}  // namespace
