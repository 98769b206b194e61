/*
 * Checks how text resources are found below a root folder and which paths are turned away. The
 * root is a process-wide setting, so the fixture remembers the old one, points it at a temporary
 * folder and puts it back afterwards. Lookups take a path without extension and return nullopt,
 * with a log line, when they fail.
 */
#include "engine/platform/Resources.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/PlatformLogCapture.h"
#include "engine/PlatformTempFolder.h"

using engine::Resources;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        _previousRoot = Resources::Root();
        std::filesystem::create_directories(Folder / "assets/SavedLevels");
        // The trailing slash is deliberate: Root is expected to return the path without it.
        Resources::SetRoot(Folder / "assets/");
    }
    void TearDown() override { Resources::SetRoot(_previousRoot); }
    void Write(const std::string& relative, const std::string& text) const { std::ofstream(Folder / ("assets/" + relative)) << text; }

    PlatformTempFolder Folder;
    PlatformLogCapture Log;

private:
    std::string _previousRoot;
};

TEST_F(ResourcesTest, LoadsJsonBeforeTextByPathWithoutExtension) {
    Write("SavedLevels/Level7.json", "{\"Cards\": []}");
    Write("SavedLevels/Level7.txt", "older text");
    Write("SavedLevels/Level8.txt", "plain text");
    EXPECT_EQ(Resources::Root(), Folder / "assets");
    EXPECT_EQ(Resources::LoadText("SavedLevels/Level7"), "{\"Cards\": []}");
    EXPECT_EQ(Resources::LoadText("SavedLevels/Level8"), "plain text");
    EXPECT_TRUE(Log.Lines.empty());
}

TEST_F(ResourcesTest, MissingTextIsLoggedByPath) {
    EXPECT_EQ(Resources::LoadText("SavedLevels/Level56"), std::nullopt);
    EXPECT_TRUE(Log.Contains("SavedLevels/Level56"));
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootAreRefused) {
    // This file really exists one level above the root, so a missing file cannot be the reason
    // that ../secret yields nothing.
    std::ofstream(Folder / "secret.json") << "outside";
    Write("SavedLevels/..data.json", "a name with dots");
    const char* refused[] = {"../secret", "SavedLevels/../../secret", "..", "/etc/passwd", "\\secret",
                             "SavedLevels\\..\\..\\secret", "C:/secret", ""};
    for (const char* path : refused) {
        SCOPED_TRACE(path);
        // Emptied for each path, so that an earlier refusal cannot satisfy the check.
        Log.Lines.clear();
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
        EXPECT_TRUE(Log.Contains("Refused"));
    }
    EXPECT_EQ(Resources::LoadText("SavedLevels/..data"), "a name with dots") << "dots inside a name are fine";
}

}  // namespace
