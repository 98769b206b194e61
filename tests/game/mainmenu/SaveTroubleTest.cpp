/*
 * Checks the line the room screen shows when the player's save cannot be read. A test prepares the
 * data folder before it calls Start, then reads the strip through TroubleText, which gives an
 * empty text when there is no strip.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/platform/SaveFile.h"
#include "engine/ui/UIText.h"
#include "game/mainmenu/MainMenuFixture.h"

namespace main_menu_test {
namespace {

class SaveTroubleTest : public MainMenuFixture {
protected:
    void TearDown() override {
        MainMenuFixture::TearDown();
        // The troubles are kept outside the fixture, so one test's trouble would otherwise still
        // be there in the next.
        engine::SaveFile::ForgetTroubles();
    }
    std::string TroubleText() const {
        engine::SceneObject* strip = Find("SaveTrouble");
        if (!strip) return "";
        return Child(*strip, "SaveTroubleTmp").GetComponent<engine::UIText>()->Text;
    }
};

TEST_F(SaveTroubleTest, AnUnreadablePlayerFileIsNamedOnTheRoomScreenWhileThePlayerPlaysOn) {
    std::filesystem::create_directory(data / "Player.sav");
    std::ofstream(data / "Player.sav/keep") << "the player's own";
    Start(2);
    EXPECT_TRUE(Shown("SaveTrouble"));
    EXPECT_EQ(TroubleText(), "Progress cannot be saved this time: Player.sav cannot be read (it is a folder)");
    EXPECT_EQ(PlayerManager().GetGold(), Core::PlayerManager::StartingGold);
    EXPECT_TRUE(std::filesystem::is_directory(data / "Player.sav"));
}

TEST_F(SaveTroubleTest, AReadablePlayerFileShowsNoLine) {
    Start(1);
    EXPECT_EQ(Find("SaveTrouble"), nullptr);
}

}  // namespace
}  // namespace main_menu_test
