#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/GameRun.h"
#include "engine/PlatformTempFolder.h"
#include "engine/platform/AtomicFile.h"
#include "engine/render/PngFile.h"

namespace {

namespace fs = std::filesystem;

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// The game installed into a prefix of its own, the way a player or a package installs it.
class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        const GameRun install = GameRun::Of(Quoted(PARLOUR_CMAKE) + " --install " + Quoted(PARLOUR_BUILD_DIR) + " --prefix " +
                                            Quoted(Prefix()));
        ASSERT_EQ(install.ExitCode, 0) << install.Output;
    }
    std::string Prefix() const { return Folder / "prefix"; }
    // Plays 30 frames of a level with the installed binary, started from a folder of its own.
    GameRun PlayInstalled(const std::string& prefix, const std::string& data) const {
        return GameRun::Of("cd " + Quoted(Folder.Path()) + " && " + HeadlessEnvironment + Quoted(prefix + "/bin/parlour") +
                           " --headless --frames 30 --seed 3 --scene InGame --data-dir " + Quoted(Folder / data));
    }

    PlatformTempFolder Folder;
};

TEST_F(InstallTest, TheInstalledGameFindsItsOwnAssetsWhereverItsPrefixIsMoved) {
    // The installed tree moves as a whole; the source tree stays where it is, untouched.
    const std::string moved = Folder / "moved";
    fs::rename(Prefix(), moved);
    const GameRun play = PlayInstalled(moved, "data");
    EXPECT_EQ(play.ExitCode, 0) << play.Output;
    EXPECT_NE(play.Output.find("Level Started"), std::string::npos) << play.Output;
    EXPECT_EQ(play.Output.find("error"), std::string::npos) << play.Output;

    // Without its level file the installed game says so, naming its own assets folder.
    fs::remove(moved + "/share/merge-parlour/SavedLevels/Level1.json");
    const GameRun missing = PlayInstalled(moved, "other-data");
    EXPECT_NE(missing.Output.find("in " + moved + "/share/merge-parlour"), std::string::npos) << missing.Output;
}

TEST_F(InstallTest, ADesktopFindsTheGameItsEntryAndItsIconAtEverySize) {
    const fs::path share = fs::path(Prefix()) / "share";
    const fs::path entry = share / "applications/merge-parlour.desktop";
    ASSERT_TRUE(fs::is_regular_file(entry));
    const std::string text = engine::AtomicFile::ReadWhole(entry.string()).value_or("");
    EXPECT_NE(text.find("Exec=\"" + Prefix() + "/bin/parlour\""), std::string::npos) << text;
    EXPECT_NE(text.find("Icon=merge-parlour\n"), std::string::npos) << text;
    const GameRun validate = GameRun::Of("desktop-file-validate " + Quoted(entry.string()));
    EXPECT_EQ(validate.ExitCode, 0) << "desktop-file-validate (from desktop-file-utils, see scripts/setup): " << validate.Output;
    EXPECT_EQ(validate.Output, "");

    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string side = std::to_string(size);
        const engine::Image icon = engine::PngFile::Load((share / "icons/hicolor" / (side + "x" + side) / "apps/merge-parlour.png").string());
        EXPECT_EQ(icon.Width(), size);
        EXPECT_EQ(icon.Height(), size);
        if (icon.Empty()) continue;
        // A picture on a clear ground: opaque in the middle, see-through in the corner.
        EXPECT_EQ(icon.At(size / 2, size / 2).A, 255) << size;
        EXPECT_EQ(icon.At(0, 0).A, 0) << size;
    }
}

}  // namespace
