#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/GameSetup.h"
#include "content/autoplay/Autoplay.h"
#include "engine/PlatformTempFolder.h"
#include "engine/core/World.h"
#include "game/core/events/MainMenuEvents.h"
#include "game/core/events/MainMenuUIEvents.h"
#include "engine/physics/BoxCollider.h"
#include "game/cards/HandSlot.h"
#include "game/core/events/CoreEvents.h"
#include "services/ScriptedServices.h"

namespace {

// The whole game from its login scene, headless, with level files of the test's own and a new
// player; the bot plays it through the pointer only.
class AutoplayRunTest : public ::testing::Test {
protected:
    void TearDown() override { Services::ServiceProvider::Uninstall(); }

    // A level of open cards side by side on one layer.
    void WriteLevel(int number, const std::vector<int>& types) {
        std::filesystem::create_directories(assets / "SavedLevels");
        std::ofstream level(assets / ("SavedLevels/Level" + std::to_string(number) + ".json"));
        level << "{\"LevelIndex\": " << number << ", \"DeckSize\": 0, \"Cards\": [";
        for (size_t i = 0; i < types.size(); ++i)
            level << (i ? ", " : "") << "{\"TypeID\": " << types[i] << ", \"LayerZ\": 0, \"InitPos\": {\"x\": "
                  << -7.0f + 3.5f * static_cast<float>(i) << ", \"y\": 6, \"z\": 0}}";
        level << "]}";
    }
    // A player without discards, so that a hand without a move is really stuck.
    void WritePlayer(int totalLevelsPlayed = 1) {
        std::ofstream(data / "Player.sav") << R"({"PlayerDataVersion": 1, "CurrentLevel": 1, "Gold": 400, "Discards": 0, "TotalLevelsPlayed": )"
                                          << totalLevelsPlayed << "}";
    }
    std::vector<std::string> Play(int levels, bool& finished, double clockStart = 0.0) {
        world.StartClockAt(clockStart);
        auto& services = Services::ServiceProvider::Install<Services::ScriptedServices>();
        services.Group = 1;
        services.SetRewardedAdAvailable(false);
        content::LaunchOptions options;
        options.DataDir = data.Path();
        options.AssetsDir = assets.Path();
        options.Seed = 11;
        options.LocalServices = false;
        content::GameSetup::PreparePlatform(options);
        content::GameSetup::AddSystems(world, false);
        EXPECT_TRUE(content::GameSetup::Start(world, options));
        std::ostringstream out;
        finished = content::Autoplay(world, out).Play(levels);
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    nlohmann::json SavedPlayer() const {
        std::ifstream in(data / "Player.sav");
        return nlohmann::json::parse(in);
    }

    PlatformTempFolder data;
    PlatformTempFolder assets;
    engine::World world;
};

TEST_F(AutoplayRunTest, PlaysLevelsInARowFromTheRoomScreenAndTheSaveFileShowsThem) {
    WritePlayer();
    WriteLevel(1, {1, 1});
    WriteLevel(2, {2, 3, 2, 3});
    bool finished = false;
    const std::vector<std::string> lines = Play(2, finished);
    EXPECT_TRUE(finished);
    EXPECT_EQ(lines, (std::vector<std::string>{"level 1 won moves=2 gold=800", "level 2 won moves=4 gold=1200", "won 2 of 2"}));
    const nlohmann::json saved = SavedPlayer();
    EXPECT_EQ(saved["CurrentLevel"], 3);
    EXPECT_EQ(saved["TotalLevelsPlayed"], 3);
    EXPECT_EQ(saved["Gold"], 1200);
}

// Far into the game's life every frame still moves the game on by its own length, so deals,
// waits and animations end as they do at the start.
TEST_F(AutoplayRunTest, AGameWhoseClockStartsFarOnPlaysALevelToTheEndAtTrueSpeed) {
    WritePlayer();
    WriteLevel(1, {1, 1, 2});
    constexpr double Start = 1e7;
    bool finished = false;
    const std::vector<std::string> lines = Play(1, finished, Start);
    EXPECT_TRUE(finished);
    EXPECT_EQ(lines, (std::vector<std::string>{"level 1 won moves=3 gold=800", "won 1 of 1"}));
    EXPECT_NEAR(world.Time() - Start, static_cast<double>(world.FrameCount()) * content::Autoplay::Dt, 1e-4);
}

// Five different cards and four slots: the fifth has nowhere to go. (A first level would open
// only one slot.)
TEST_F(AutoplayRunTest, ALevelWithoutAMoveIsGivenUpWithTheRestartButtonAndPlayedAgain) {
    WritePlayer(2);
    WriteLevel(1, {1, 2, 3, 4, 5});
    bool finished = false;
    const std::vector<std::string> lines = Play(2, finished);
    EXPECT_TRUE(finished);
    EXPECT_EQ(lines, (std::vector<std::string>{"level 1 deadend moves=4 gold=400", "level 1 deadend moves=4 gold=400", "won 0 of 2"}));
    EXPECT_EQ(SavedPlayer()["CurrentLevel"], 1);
}

// With the first room in place and gold to spend, the bot taps through the customer's intro and
// buys what the gold allows through the floating buy buttons and the buy menu, then plays.
TEST_F(AutoplayRunTest, OnTheRoomScreenTheBotBuysThroughTheMenusBeforeItPlays) {
    std::filesystem::create_directories(assets / "Rooms");
    std::filesystem::copy_file(std::string(PARLOUR_ASSETS_DIR) + "/Rooms/Room1.json", assets / "Rooms/Room1.json");
    std::ofstream(data / "Player.sav") << R"({"PlayerDataVersion": 1, "CurrentLevel": 1, "Gold": 700, "TotalLevelsPlayed": 1})";
    WriteLevel(1, {1, 1});
    struct Counter : engine::Trackable {
        int Opened = 0, Accepted = 0, Bought = 0, IntroEnded = 0;
        void Open(Items::ItemUpgradeManager*) { ++Opened; }
        void Accept() { ++Accepted; }
        void Buy(Items::ItemUpgradeManager*) { ++Bought; }
        void EndIntro() { ++IntroEnded; }
    } counter;
    using UI::MainMenu::Events::MainMenuUIEvents;
    using Core::MainMenu::Events::MainMenuEvents;
    MainMenuUIEvents::OnClickUpgradeItemButton.AddListener(&counter, &Counter::Open);
    MainMenuUIEvents::OnClickBuyAcceptButton.AddListener(&counter, &Counter::Accept);
    MainMenuEvents::OnItemUpgraded.AddListener(&counter, &Counter::Buy);
    MainMenuUIEvents::OnIntroSpeechFinished.AddListener(&counter, &Counter::EndIntro);
    bool finished = false;
    Play(1, finished);
    MainMenuUIEvents::OnClickUpgradeItemButton.RemoveListener(&counter, &Counter::Open);
    MainMenuUIEvents::OnClickBuyAcceptButton.RemoveListener(&counter, &Counter::Accept);
    MainMenuEvents::OnItemUpgraded.RemoveListener(&counter, &Counter::Buy);
    MainMenuUIEvents::OnIntroSpeechFinished.RemoveListener(&counter, &Counter::EndIntro);

    EXPECT_TRUE(finished);
    EXPECT_EQ(counter.IntroEnded, 1);
    EXPECT_GE(counter.Bought, 2);
    EXPECT_EQ(counter.Accepted, counter.Bought);
    EXPECT_EQ(counter.Opened, counter.Bought);
    const nlohmann::json saved = SavedPlayer();
    int levels = 0;
    for (const auto& item : saved["PlayerItems"][0]["ItemDatas"]) levels += item["CurrentLevel"].get<int>();
    EXPECT_EQ(levels, counter.Bought);
    EXPECT_GE(saved["Gold"].get<int>(), 400);  // what the level paid, after what was spent
}

// Hand slots that no drop reaches: the bot's moves change nothing, which is a fault, not a dead end.
TEST_F(AutoplayRunTest, MovesThatLeaveTheTableAsItWasEndTheLevelAsStuck) {
    WritePlayer();
    WriteLevel(1, {1, 2});
    using Core::Events::CoreEvents;
    const engine::Channel<>::Key key{{0xA7}};
    CoreEvents::OnLevelStarted.Add(nullptr, key, [this] {
        for (auto* slot : world.FindObjectsOfType<Cards::HandSlot>())
            if (auto* collider = slot->GetComponent<engine::BoxCollider>()) collider->SetEnabled(false);
    });
    bool finished = false;
    const std::vector<std::string> lines = Play(1, finished);
    CoreEvents::OnLevelStarted.Remove(nullptr, key);
    EXPECT_TRUE(finished);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], ::testing::MatchesRegex("level 1 stuck moves=[0-9]+ gold=400"));
    EXPECT_EQ(lines[1], "won 0 of 1");
}

}  // namespace
