/*
 * Exercises the integer key-value store against real files in a temporary folder. The store is
 * static and shared by the whole process, so the fixture clears it before and after each test and
 * points the data directory at the temporary folder. Tests write through SetInt, then clear or
 * reopen the store to prove that a value came from disk. The captured log shows whether bad input
 * was reported and good input passed silently.
 */
#include "engine/platform/KeyValueStore.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/PlatformDamagedCopies.h"
#include "engine/PlatformLogCapture.h"
#include "engine/PlatformTempFolder.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataDirectory.h"

using engine::KeyValueStore;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    // An unopened store reads from the data folder: never the player's own.
    void SetUp() override {
        engine::DataDirectory::Override(Folder / "unopened");
        KeyValueStore::Clear();
    }
    void TearDown() override { KeyValueStore::Clear(); }
    void WriteFile(const std::string& text) const { std::ofstream(Path) << text; }

    PlatformTempFolder Folder;
    // Built from Folder, so it must stay declared after it: members are initialised in declaration
    // order.
    const std::string Path = Folder / "settings.json";
    PlatformLogCapture Log;
};

TEST_F(KeyValueStoreTest, EveryWriteIsSavedAndReadBack) {
    KeyValueStore::Open(Path);
    KeyValueStore::SetInt("IsSoundOn", 0);
    KeyValueStore::SetInt("IsMusicOn", 1);
    KeyValueStore::SetInt("Negative", -42);
    KeyValueStore::SetInt("IsMusicOn", 7);

    // Clear empties only the memory. The file stays, which is why the values are back after the
    // next Open.
    KeyValueStore::Clear();
    EXPECT_FALSE(KeyValueStore::HasKey("IsSoundOn")) << "Clear forgets the keys";
    KeyValueStore::Open(Path);
    EXPECT_TRUE(KeyValueStore::HasKey("IsSoundOn"));
    EXPECT_EQ(KeyValueStore::GetInt("IsSoundOn", 5), 0);
    EXPECT_EQ(KeyValueStore::GetInt("IsMusicOn"), 7);
    EXPECT_EQ(KeyValueStore::GetInt("Negative"), -42);
    EXPECT_TRUE(Log.Lines.empty());
}

TEST_F(KeyValueStoreTest, MissingFileIsAnEmptyStoreWithoutComplaint) {
    KeyValueStore::Open(Path);
    EXPECT_FALSE(KeyValueStore::HasKey("IsSoundOn"));
    EXPECT_EQ(KeyValueStore::GetInt("IsSoundOn", 3), 3);
    EXPECT_TRUE(Log.Lines.empty());
}

TEST_F(KeyValueStoreTest, DamagedFileIsLoggedTreatedAsEmptyAndKeptAside) {
    std::vector<std::string> kept;
    // The first text is cut short and the third is no JSON at all. The other two are valid JSON,
    // but not an object with keys.
    for (const char* damaged : {"{\"IsSoundOn\": 1", "[1, 2]", "\xff\xfe garbage", "\"text\""}) {
        SCOPED_TRACE(damaged);
        Log.Lines.clear();
        WriteFile(damaged);
        KeyValueStore::Open(Path);
        EXPECT_FALSE(KeyValueStore::HasKey("IsSoundOn"));
        EXPECT_TRUE(Log.Contains("damaged"));
        kept.push_back(damaged);
        // DamagedCopiesOf returns its texts sorted, so the growing list of expected copies has to
        // be sorted too.
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(DamagedCopiesOf(Path), kept) << "every damaged copy is kept";

        // Opening again after this write must find a readable file, so the write has to replace
        // the damaged text on disk.
        KeyValueStore::SetInt("IsSoundOn", 0);
        KeyValueStore::Open(Path);
        EXPECT_EQ(KeyValueStore::GetInt("IsSoundOn", 1), 0) << "the store works again after the damage";
    }
}

TEST_F(KeyValueStoreTest, ValuesThatAreNotWholeNumbersAreSkipped) {
    // Huge is above the largest 32-bit int, 2147483647. The valid keys stand before and after the
    // bad ones, so a bad value must not end the loading.
    WriteFile(R"({"IsSoundOn": 0, "Text": "1", "Fraction": 0.5, "Huge": 99999999999, "IsMusicOn": 1})");
    KeyValueStore::Open(Path);
    EXPECT_EQ(KeyValueStore::GetInt("IsSoundOn", 9), 0);
    EXPECT_EQ(KeyValueStore::GetInt("IsMusicOn", 9), 1);
    for (const char* key : {"Text", "Fraction", "Huge"}) {
        EXPECT_FALSE(KeyValueStore::HasKey(key)) << key;
        EXPECT_TRUE(Log.Contains(key)) << key;
    }
}

TEST_F(KeyValueStoreTest, UnopenedStoreKeepsItsFileInTheDataDirectory) {
    engine::DataDirectory::Override(Folder.Path() + "/data/");
    EXPECT_EQ(engine::DataDirectory::Path(), Folder / "data") << "no trailing slash";
    EXPECT_TRUE(std::filesystem::is_directory(Folder / "data")) << "the override creates the folder";

    // No Open comes before this write, so the store picks its own file. Opening settings.json by
    // its path afterwards shows which one it was.
    KeyValueStore::SetInt("IsVibrationOn", 0);
    KeyValueStore::Clear();
    KeyValueStore::Open(Folder / "data/settings.json");
    EXPECT_EQ(KeyValueStore::GetInt("IsVibrationOn", 1), 0);
}

}  // namespace
