/*
 * Feeds hand-written report lines to the summary and checks the printed table and the figures
 * behind it. SummaryOf parses each line and adds it in order, then sets the number of skipped
 * lines, which is given by the caller and not found from the lines. One test uses a plausible
 * player's history, the other reports with missing or wrongly typed fields.
 */
#include "tools/analytics/AnalyticsSummary.h"

#include <gtest/gtest.h>

namespace {

using AnalyticsTools::AnalyticsSummary;

AnalyticsSummary SummaryOf(const std::vector<const char*>& lines, int skipped = 0) {
    AnalyticsSummary summary;
    for (const char* line : lines) summary.Add(nlohmann::ordered_json::parse(line));
    summary.SetSkippedLines(skipped);
    return summary;
}

// Two visits of the first room, level 9 won, level 10 lost once and won, the tutorial begun.
const std::vector<const char*> Player = {
    R"({"abGroup":1,"event":"InGameTutorialStarted","params":{}})",
    R"({"abGroup":1,"event":"MetaLoaded","params":{"nextInGameLevel":"9001","currentRoomIndex":1,"currentMetaItemIndex":2}})",
    R"({"abGroup":1,"event":"LevelStarted","levelID":"9001","params":{}})",
    R"({"abGroup":1,"event":"LevelSucceeded","levelID":"9001","seconds":0,"params":{"deckCard_used":4,"wildCard_used":1,"discarded":0}})",
    R"({"abGroup":1,"event":"MetaLoaded","params":{"nextInGameLevel":"10001","currentRoomIndex":1,"currentMetaItemIndex":3}})",
    R"({"abGroup":1,"event":"IntroSpeechStarted","params":{"nextInGameLevel":"10001","currentRoomIndex":1}})",
    R"({"abGroup":1,"event":"LevelStarted","levelID":"10001","params":{}})",
    R"({"abGroup":1,"event":"LevelFailed","levelID":"10001","seconds":0,"params":{"deckCard_used":2,"wildCard_used":0,"discarded":1,"card_remained":7}})",
    R"({"abGroup":1,"event":"LevelStarted","levelID":"10001","params":{}})",
    R"({"abGroup":1,"event":"LevelSucceeded","levelID":"10001","seconds":0,"params":{"deckCard_used":3,"wildCard_used":0,"discarded":1}})",
};

// Level 10001 has one lost and one won try, so its deck cards are 2 + 3 = 5 and its discards 1 + 1
// = 2. Room 1 is visited with items 2 and 3, so the highest is 3. Level 9001 must come before
// 10001, although as plain text "10001" would sort first.
TEST(AnalyticsSummaryTest, TheTableCountsEachLevelInNumberOrderWithItsHelpersAndTheRoomsReached) {
    EXPECT_EQ(SummaryOf(Player, 1).Table(),
              "10 reports\n"
              "1 torn or damaged lines skipped\n"
              "A/B group 1\n"
              "\n"
              "level           started   won  failed  deck cards  wild cards  discards\n"
              "9001                  1     1       0           4           1         0\n"
              "10001                 2     1       1           5           0         2\n"
              "all                   3     2       1           9           1         2\n"
              "\n"
              "room    visits  highest item\n"
              "1            2             3\n"
              "tutorial: started 1, finished 0\n"
              "intro speech: started 1, finished 0\n");
}

TEST(AnalyticsSummaryTest, ReportsOfAnUnknownShapeAreCountedButChangeNoFigure) {
    // The first report gives its level as a number instead of a text, so its win is filed under
    // "?". The second has a usable level but helper counts that are a word and a fraction.
    const AnalyticsSummary summary = SummaryOf({
        R"({"abGroup":"one","event":"LevelSucceeded","levelID":9001,"params":"none"})",
        R"({"event":"LevelFailed","levelID":"9001","params":{"deckCard_used":"many","discarded":1.5}})",
        R"({"event":"MetaLoaded","params":{"currentRoomIndex":[2]}})",
        R"({"event":"SomethingNew"})",
    });
    ASSERT_EQ(summary.Levels().size(), 2u);
    EXPECT_EQ(summary.Levels().at("?").Won, 1);
    const AnalyticsSummary::Level& failed = summary.Levels().at("9001");
    EXPECT_EQ(failed.Failed, 1);
    // Neither "many" nor 1.5 is taken as a count, not even as a rounded 1, so the sum stays zero.
    EXPECT_EQ(failed.DeckCards + failed.WildCards + failed.Discards, 0);
    // A room index that is a list, not a number, puts the visit under room 0.
    EXPECT_EQ(summary.Rooms().at(0).Visits, 1);
    EXPECT_EQ(summary.Count("SomethingNew"), 1);
    EXPECT_NE(summary.Table().find("4 reports"), std::string::npos);
}

}  // namespace
