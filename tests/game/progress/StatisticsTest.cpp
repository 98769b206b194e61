/*
 * Checks the counts kept in Stats.sav while levels are played, and the panel that shows them. The
 * tests play through the scene by dragging cards and clicking buttons, then read the file again
 * from disk, so a count passes only if it was already saved at that moment. Some tests write a
 * file first, which has to happen before the level starts, because starting the level adds to the
 * counts. Damaged files are set aside and counting begins again from zero.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "content/autoplay/Autoplay.h"
#include "engine/ui/UIText.h"
#include "game/core/GameManager.h"
#include "tests/CaseName.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

constexpr const char* StatsFile = "Stats.sav";
const glm::vec2 Left{-4.0f, 6.0f};
const glm::vec2 Right{4.0f, 6.0f};

// The statistics as the player plays: what lies in the file after each moment, since a run may
// end at any of them.
class StatisticsTest : public GameFixture {
protected:
    // Reads the file anew on each call. No file gives an empty object, and text that does not
    // parse gives a discarded value instead of an exception, because the last argument of parse is
    // false.
    nlohmann::json Saved() const {
        std::ifstream in(data / StatsFile);
        if (!in) return nlohmann::json::object();
        return nlohmann::json::parse(in, nullptr, false);
    }
    // An absent member gives -1, which no real count can be, so it is not mistaken for a saved 0.
    int Saved(const char* member) const { return Saved().value(member, -1); }
    // The stream is a temporary, so it is closed and its text written out by the end of the
    // statement.
    void WriteStatistics(const std::string& text) { std::ofstream(data / StatsFile, std::ios::binary) << text; }
    // The value the statistics panel shows on the line of that name.
    std::string ShownValue(const std::string& line) {
        for (engine::Transform* child : Object(line).GetTransform().Children())
            if (child->GetObject().Name == "Value") return child->GetObject().GetComponent<engine::UIText>()->Text;
        ADD_FAILURE() << "the line " << line << " shows no value";
        return {};
    }
};

// Two 1024s merge into a 2048 that leaves the table, and the empty table wins the level.
TEST_F(StatisticsTest, AWonLevelIsCountedWithIts2048AndItsGoldTheMomentEachHappens) {
    // A card's number is a power of two: 10 is 1024, and two of them make 11, which is 2048. Both
    // go to slot 0 so that the second lands on the first.
    StartAndDeal(0, {{10, Left}, {10, Right}});
    EXPECT_EQ(Saved("LevelsStarted"), 1);
    EXPECT_EQ(Saved("LevelsWon"), 0);
    DragToSlot(TableCardAt(Left), 0);
    DragToSlot(TableCardAt(Right), 0);
    EXPECT_EQ(Saved("CardsCompleted"), 1);
    ASSERT_TRUE(RunUntil([&] { return Shown(Screens().WinScreen); }));

    const nlohmann::json saved = Saved();
    EXPECT_EQ(saved["LevelsStarted"], 1);
    EXPECT_EQ(saved["LevelsWon"], 1);
    EXPECT_EQ(saved["LevelsLost"], 0);
    EXPECT_EQ(saved["WinStreak"], 1);
    EXPECT_EQ(saved["BestWinStreak"], 1);
    // Earned gold is measured against the gold the player started with, so whatever the win pays
    // beyond GoldPerLevel is included.
    EXPECT_EQ(saved["GoldEarned"], PlayerManager().GetGold() - PlayerStart{}.Gold);
    EXPECT_GE(saved["GoldEarned"], Cards::LevelManager::GoldPerLevel);
    EXPECT_EQ(saved["GoldSpent"], 0);
}

TEST_F(StatisticsTest, AConfirmedRestartIsALossThatEndsTheWinStreakAndTryingAgainStartsAnotherLevel) {
    WriteStatistics(R"({"LevelsStarted": 4, "LevelsWon": 4, "WinStreak": 4, "BestWinStreak": 4, "SecondsPlayed": 600})");
    StartAndDeal(0, {{1, Left}, {3, Right}});
    Click("RestartButton");
    Click("RestartYesBtn");
    nlohmann::json saved = Saved();
    EXPECT_EQ(saved["LevelsStarted"], 5);
    EXPECT_EQ(saved["LevelsWon"], 4);
    EXPECT_EQ(saved["LevelsLost"], 1);
    EXPECT_EQ(saved["WinStreak"], 0);
    EXPECT_EQ(saved["BestWinStreak"], 4);
    // Time goes on from the stored 600 seconds, with one second of slack for the cut to whole
    // seconds.
    EXPECT_GE(saved["SecondsPlayed"], 600 + static_cast<int>(world.Time()) - 1);

    Click("TryAgainBut");
    Run(0.1f);
    // Trying again counts a new start, but the loss counted at the restart is not counted twice.
    EXPECT_EQ(Saved("LevelsStarted"), 6);
    EXPECT_EQ(Saved("LevelsLost"), 1);
}

// Also across a change of scene: the level lost and played again.
TEST_F(StatisticsTest, TimePlayedIsNeverSavedMoreThanAMinuteBehind) {
    StartAndDeal(0, {{1, Left}, {3, Right}});
    // Ten waits of 13 s make 130 s, so more than two full minutes pass. The restart comes after
    // three waits, about 39 s, when time may still be waiting to be saved.
    for (int wait = 0; wait < 10; ++wait) {
        if (wait == 3) {
            Click("RestartButton");
            Click("RestartYesBtn");
            Click("TryAgainBut");
        }
        Run(13.0f);
        SCOPED_TRACE("after " + std::to_string(world.Time()) + " s");
        const int saved = Saved("SecondsPlayed");
        EXPECT_GE(saved, static_cast<int>(world.Time()) - 60);
        // The upper bound catches time counted twice, for example by the old and the new scene.
        EXPECT_LE(saved, static_cast<int>(world.Time()) + 1);
    }
}

struct DamagedCase {
    std::string Name;
    std::string Text;
};

class DamagedStatistics : public StatisticsTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedStatistics, AreSetAsideWithALogLineAndCountingStartsFromZero) {
    WriteStatistics(GetParam().Text);
    StartAndDeal(0, {{1, Left}, {3, Right}});
    int damagedCopies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
        // Searching backwards from position 0 can match only at the start, so this keeps just the
        // names that begin with Stats.sav.damaged-.
        if (entry.path().filename().string().rfind(std::string(StatsFile) + ".damaged-", 0) != 0) continue;
        ++damagedCopies;
        std::ifstream copy(entry.path(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), GetParam().Text) << "kept as it was";
    }
    EXPECT_EQ(damagedCopies, 1);
    EXPECT_TRUE(log.Contains(StatsFile));
    // The level just started is the only one counted. Had the file with -3 been used, the count
    // would be -2.
    EXPECT_EQ(Saved("LevelsStarted"), 1);
    EXPECT_EQ(Saved("LevelsWon"), 0);
}

// Unlike negative gold in the player file, which is raised to 0, a negative count here makes the
// whole file damaged.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStatistics,
    ::testing::Values(DamagedCase{"not JSON", "\x01\x02 garbage"}, DamagedCase{"cut short", R"({"LevelsStarted": 1)"},
                      DamagedCase{"a list", "[1, 2]"}, DamagedCase{"a count as text", R"({"LevelsWon": "many"})"},
                      DamagedCase{"a negative count", R"({"LevelsStarted": -3})"},
                      DamagedCase{"a count beyond an int", R"({"GoldEarned": 3000000000})"}),
    ByCaseName{});

TEST_F(StatisticsTest, TheSettingsPanelLeadsToTheStatisticsPanelWhichHoldsTheTableWhileShown) {
    WriteStatistics(R"({"LevelsStarted": 11, "LevelsWon": 6, "LevelsLost": 2, "BestWinStreak": 3, "CardsCompleted": 9,
                        "GoldEarned": 2800, "GoldSpent": 1200, "RoomsFinished": 1, "SecondsPlayed": 3725})");
    StartAndDeal(0, {{1, Left}, {3, Right}});
    Click("SettingsBut");
    Run(0.5f);
    Click("StatisticsBut");
    Run(0.5f);
    EXPECT_FALSE(Shown("SettingsMenu"));
    ASSERT_TRUE(Shown("StatisticsMenu"));
    EXPECT_FALSE(CanInput());
    EXPECT_EQ(ShownValue("LevelsStarted"), "12");  // this level too
    EXPECT_EQ(ShownValue("LevelsWon"), "6");
    EXPECT_EQ(ShownValue("LevelsLost"), "2");
    // The rate is taken over finished levels: 6 / (6 + 2) = 75%. Over the 12 started it would be
    // 50%.
    EXPECT_EQ(ShownValue("WinRate"), "75%");
    EXPECT_EQ(ShownValue("BestStreak"), "3");
    EXPECT_EQ(ShownValue("CardsCompleted"), "9");
    EXPECT_EQ(ShownValue("GoldEarned"), "2800");
    EXPECT_EQ(ShownValue("GoldSpent"), "1200");
    EXPECT_EQ(ShownValue("RoomsFinished"), "1");
    // 3725 s is 1 h 2 min 5 s, which leaves 55 s for the deal and the clicks before the minute
    // would change.
    EXPECT_EQ(ShownValue("TimePlayed"), "1 h 02 min");

    Click("StatisticsCloseBut");
    EXPECT_FALSE(Shown("StatisticsMenu"));
    EXPECT_TRUE(CanInput());
}

TEST_F(StatisticsTest, ANewPlayersPanelShowsNoWinRateAndTimeInSeconds) {
    StartAndDeal(0, {{1, Left}, {3, Right}});
    Click("SettingsBut");
    Run(0.5f);
    Click("StatisticsBut");
    // No level has been finished, so there is nothing to divide by and a dash stands in for the
    // rate.
    EXPECT_EQ(ShownValue("WinRate"), "-");
    EXPECT_EQ(ShownValue("TimePlayed"), std::to_string(static_cast<int>(world.Time())) + " s");
}

// The lessons make a 2048 and end on a level: only that level and the time are the player's.
TEST_F(StatisticsTest, TheTutorialsLessonsCountOnlyAsTimePlayed) {
    Start(0, TableOf({1}), PlayerStart{}, 1, Core::GameManager::InTutorialSceneName);
    std::ostringstream out;
    ASSERT_TRUE(content::Autoplay(world, out).Play(1)) << out.str();
    const nlohmann::json saved = Saved();
    EXPECT_EQ(saved["CardsCompleted"], 0);
    EXPECT_EQ(saved["LevelsWon"], 0);
    EXPECT_EQ(saved["LevelsLost"], 0);
    // Either 0 or 1 is accepted, so the test does not depend on whether the level after the
    // lessons has begun.
    EXPECT_LE(saved["LevelsStarted"], 1);
    EXPECT_GT(saved["SecondsPlayed"], 0);
}

}  // namespace
}  // namespace game_test
