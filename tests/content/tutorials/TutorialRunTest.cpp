/*
 * Plays the tutorial scene headless through the game's own setup, with the autoplay bot as the
 * player, and checks what each run leaves in the save files. Each test first writes the saves it
 * needs into a temporary folder, then starts the world on that folder, and then either lets the
 * bot follow the lessons or steps the world by hand. The outcome is read from the active scene's
 * name and from the files on disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/GameSetup.h"
#include "content/autoplay/Autoplay.h"
#include "engine/PlatformTempFolder.h"
#include "engine/core/World.h"
#include "engine/ui/UIRect.h"
#include "services/ScriptedServices.h"

namespace {

// The tutorial scene from the start, headless, followed by the bot through the pointer alone.
class TutorialRunTest : public ::testing::Test {
protected:
    // The services are installed statically, outside the fixture, so each test has to take them
    // down for the next one. This runs before the members are destroyed, so the world still exists
    // here.
    void TearDown() override { Services::ServiceProvider::Uninstall(); }

    void WritePlayer(int wildCards, int discards) {
        std::ofstream(data / "Player.sav") << nlohmann::json{{"WildCards", wildCards}, {"Discards", discards}, {"TotalLevelsPlayed", 3}};
    }
    void Start() {
        auto& services = Services::ServiceProvider::Install<Services::ScriptedServices>();
        services.Group = 1;
        content::LaunchOptions options;
        options.DataDir = data.Path();
        options.Seed = 5;
        options.LocalServices = false;
        options.FirstScene = "Tutorial";
        content::GameSetup::PreparePlatform(options);
        content::GameSetup::AddSystems(world, false);
        ASSERT_TRUE(content::GameSetup::Start(world, options));
    }
    // EXPECT rather than ASSERT, so a run that fails still returns the bot's lines for the caller
    // to compare.
    std::vector<std::string> Follow() {
        std::ostringstream out;
        EXPECT_TRUE(content::Autoplay(world, out).Play(1));
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    nlohmann::json Saved(const char* file) {
        std::ifstream in(data / file);
        return nlohmann::json::parse(in);
    }

    // Declared before the world, so it is destroyed after it: the folder outlives everything that
    // may write there.
    PlatformTempFolder data;
    engine::World world;
};

// The two counts start apart, at 0 and 1, and both end at 2. Adding two to each would leave 3
// discards.
TEST_F(TutorialRunTest, TheFiveLessonsLeadToTheLevelAndTheFirstFinishGivesTheStartingStock) {
    WritePlayer(0, 1);
    Start();
    EXPECT_EQ(Follow(), (std::vector<std::string>{"tutorial finished moves=11"}));
    EXPECT_EQ(world.ActiveSceneName(), "InGame");
    EXPECT_EQ(Saved("Player.sav")["WildCards"], 2);
    EXPECT_EQ(Saved("Player.sav")["Discards"], 2);
    EXPECT_EQ(Saved("Tutorial.sav")["IsStartingStockGiven"], true);
}

// Played again from "How to play": the lessons use a stock of their own and give nothing.
TEST_F(TutorialRunTest, ALaterRunLeavesTheStockAsItWasAndSoDoesQuittingMidway) {
    WritePlayer(5, 0);
    std::ofstream(data / "Tutorial.sav") << R"({"IsStartingStockGiven": true})";
    Start();
    for (int i = 0; i < 600; ++i) world.Step(content::Autoplay::Dt);  // into the first lesson
    // Read from disk in the middle of a lesson: this is what quitting now would leave behind.
    EXPECT_EQ(Saved("Player.sav")["WildCards"], 5);
    EXPECT_EQ(Saved("Player.sav")["Discards"], 0);
    EXPECT_EQ(Follow(), (std::vector<std::string>{"tutorial finished moves=11"}));
    EXPECT_EQ(Saved("Player.sav")["WildCards"], 5);
    EXPECT_EQ(Saved("Player.sav")["Discards"], 0);
}

TEST_F(TutorialRunTest, TheBackButtonLeavesForTheRoomScreenWithTheStockAsItWas) {
    WritePlayer(3, 4);
    Start();
    for (int i = 0; i < 300; ++i) world.Step(content::Autoplay::Dt);  // into the first lesson
    const glm::vec2 back = world.FindObject("BackBut")->GetComponent<engine::UIRect>()->ScreenPosition();
    world.GetInput().PressPointer(back);
    world.Step(content::Autoplay::Dt);
    world.GetInput().ReleasePointer(back);
    // Leaving is not immediate; a few frames pass before the scene is asked for.
    for (int i = 0; i < 3; ++i) world.Step(content::Autoplay::Dt);
    EXPECT_EQ(world.ActiveSceneName(), "MainMenu");
    EXPECT_EQ(Saved("Player.sav")["WildCards"], 3);
    EXPECT_EQ(Saved("Player.sav")["Discards"], 4);
}

}  // namespace
