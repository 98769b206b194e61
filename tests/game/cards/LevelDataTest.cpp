/*
 * Checks how level text in JSON becomes level data and back, with three grades of trouble kept
 * apart. Text that is no usable level yields nothing and a reason in the string passed in. A bad
 * card record is dropped with a log line while its neighbours are kept, and counters out of range
 * are pulled to the nearest limit and logged. The log is captured before each such parse, so both
 * the result and the message can be compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/PlatformLogCapture.h"
#include "game/cards/LevelData.h"
#include "tests/CaseName.h"

namespace {

using LevelEditors::SavingSystem::CardData;
using LevelEditors::SavingSystem::LevelData;

// The deck size is passed as text, so a test can put in any number literal. The default of 4 is
// what the first test expects to read back.
std::string Level(const std::string& cards, const std::string& deck = "4") {
    return R"({"LevelIndex": 3, "DeckSize": )" + deck + R"(, "Cards": [)" + cards + "]}";
}

TEST(LevelDataTest, ReadsEveryFieldInAnyOrderAndIgnoresUnknownKeys) {
    std::string why;
    auto level = LevelData::Parse(
        Level(R"({"RemainingMoves": 6, "FrozenCount": 1, "IsWildCard": true, "IsEditorInstantiated": true,
                  "InitRot": {"x": 0, "y": 0, "z": -7.5}, "InitPos": {"x": 1.25, "y": -2, "z": 9},
                  "LayerZ": 3, "TypeID": 14, "Comment": "ignored"})"),
        "Level3", why);
    ASSERT_TRUE(level) << why;
    EXPECT_EQ(level->LevelIndex, 3);
    EXPECT_EQ(level->DeckSize, 4);
    ASSERT_EQ(level->Cards.size(), 1u);
    const CardData& card = level->Cards[0];
    EXPECT_EQ(card.TypeID, 14);
    EXPECT_EQ(card.LayerZ, 3);
    // Exact comparison works because these values have exact binary forms.
    EXPECT_EQ(card.InitPos, glm::vec3(1.25f, -2.0f, 9.0f));
    EXPECT_EQ(card.InitRot, glm::vec3(0.0f, 0.0f, -7.5f));
    EXPECT_TRUE(card.IsEditorInstantiated);
    EXPECT_TRUE(card.IsWildCard);
    EXPECT_EQ(card.FrozenCount, 1);
    EXPECT_EQ(card.RemainingMoves, 6);
}

TEST(LevelDataTest, MissingKeysLeaveZeroes) {
    std::string why;
    auto level = LevelData::Parse(R"({"Cards": [{}]})", "Level1", why);
    ASSERT_TRUE(level) << why;
    EXPECT_EQ(level->DeckSize, 0);
    ASSERT_EQ(level->Cards.size(), 1u);
    EXPECT_EQ(level->Cards[0].TypeID, 0);
    EXPECT_EQ(level->Cards[0].InitPos, glm::vec3(0.0f));
    EXPECT_FALSE(level->Cards[0].IsWildCard);
    // A level without a Cards key is valid too and simply has no cards.
    EXPECT_TRUE(LevelData::Parse("{}", "Level1", why)->Cards.empty());
}

TEST(LevelDataTest, WritesWhatItReads) {
    CardData card;
    card.TypeID = 12;
    card.LayerZ = 2;
    card.InitPos = {1.5f, 2.5f, -0.6f};
    card.InitRot = {0.0f, 0.0f, 11.0f};
    card.FrozenCount = 2;
    card.RemainingMoves = 0;
    // The second card is all defaults, which must also survive being written and read as a valid
    // record.
    LevelData written(9, 12, {card, CardData()});
    std::string why;
    auto read = LevelData::Parse(written.ToJson().dump(2), "Level9", why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(read->LevelIndex, 9);
    EXPECT_EQ(read->DeckSize, 12);
    ASSERT_EQ(read->Cards.size(), 2u);
    EXPECT_EQ(read->Cards[0].TypeID, 12);
    // Compared exactly although -0.6 has no exact binary form, so the written text must keep
    // enough digits to restore the same float.
    EXPECT_EQ(read->Cards[0].InitPos, card.InitPos);
    EXPECT_EQ(read->Cards[0].FrozenCount, 2);
}

struct BadRecord {
    std::string Name;
    std::string Record;
    std::string Logged;
};

class LevelDataBadRecord : public ::testing::TestWithParam<BadRecord> {};

TEST_P(LevelDataBadRecord, IsLeftOutWithALogLineAndTheRestIsRead) {
    PlatformLogCapture log;
    std::string why;
    // The bad record sits between two good ones, so it is index 1 in the text. That is the index
    // the log must name.
    auto level = LevelData::Parse(Level(R"({"TypeID": 2}, )" + GetParam().Record + R"(, {"TypeID": 5})"), "Level4", why);
    ASSERT_TRUE(level) << why;
    ASSERT_EQ(level->Cards.size(), 2u);
    EXPECT_EQ(level->Cards[0].TypeID, 2);
    // The survivors close up in their old order: the record at index 2 in the text is now at index
    // 1.
    EXPECT_EQ(level->Cards[1].TypeID, 5);
    EXPECT_TRUE(log.Contains("Level4")) << GetParam().Name;
    EXPECT_TRUE(log.Contains("Cards[1]")) << GetParam().Name;
    EXPECT_TRUE(log.Contains(GetParam().Logged)) << GetParam().Name;
}

// Some values are chosen for the conversion they would slip through. 4294967297 is 2^32 + 1 and
// would become type 1 if cut to 32 bits, so it must be refused before narrowing. 1e39 fits a
// double but not a float, whereas 1e6 is a fine float and fails only on its distance from the
// table.
INSTANTIATE_TEST_SUITE_P(
    Records, LevelDataBadRecord,
    ::testing::Values(BadRecord{"type too high", R"({"TypeID": 17})", "TypeID 17 is no card type"},
                      BadRecord{"type negative", R"({"TypeID": -1})", "TypeID -1 is no card type"},
                      BadRecord{"ice below zero", R"({"TypeID": 3, "FrozenCount": -1})", "FrozenCount -1 is below 0"},
                      BadRecord{"layer below zero", R"({"TypeID": 3, "LayerZ": -2})", "LayerZ -2 is not a layer"},
                      BadRecord{"layer absurdly high", R"({"TypeID": 3, "LayerZ": 1000000})", "LayerZ 1000000 is not a layer"},
                      BadRecord{"far right of the table", R"({"InitPos": {"x": 1e6, "y": 2}})", "lies far outside the table"},
                      BadRecord{"far below the table", R"({"InitPos": {"x": 0, "y": -500}})", "lies far outside the table"},
                      BadRecord{"beyond a float", R"({"InitPos": {"x": 1e39, "y": 0}})", "InitPos.x is not a finite number"},
                      BadRecord{"type as text", R"({"TypeID": "5"})", "TypeID is not a whole number"},
                      BadRecord{"type with a fraction", R"({"TypeID": 2.5})", "TypeID is not a whole number"},
                      BadRecord{"type beyond an int", R"({"TypeID": 4294967297})", "TypeID"},
                      BadRecord{"flag as number", R"({"IsWildCard": 1})", "IsWildCard is not true or false"},
                      BadRecord{"vector as list", R"({"InitPos": [1, 2, 3]})", "InitPos is not a vector"},
                      BadRecord{"axis as text", R"({"InitRot": {"z": "ten"}})", "InitRot.z is not a number"},
                      BadRecord{"record as number", "7", "is not a record"}),
    ByCaseName());

struct BadLevel {
    std::string Text;
    std::string Why;
};

class LevelDataBadFile : public ::testing::TestWithParam<BadLevel> {};

TEST_P(LevelDataBadFile, IsNoLevelAndSaysWhy) {
    std::string why;
    EXPECT_FALSE(LevelData::Parse(GetParam().Text, "Level5", why));
    // Only a fragment of the reason is compared, which leaves the rest of the wording free.
    EXPECT_NE(why.find(GetParam().Why), std::string::npos) << why;
}

// 1e999 is too large even for a double, so the parser itself refuses it as not JSON. The 80000
// brackets are balanced and fail on their depth alone, which keeps nested input from using up the
// stack. The index goes into the test name because several cases share the same reason.
INSTANTIATE_TEST_SUITE_P(Files, LevelDataBadFile,
                         ::testing::Values(BadLevel{"", "not JSON"}, BadLevel{R"({"Cards": [)", "not JSON"},
                                           BadLevel{"[1, 2]", "is not a record"},
                                           BadLevel{R"({"Cards": {"TypeID": 1}})", "Cards is not a list"},
                                           BadLevel{R"({"DeckSize": "many"})", "DeckSize is not a whole number"},
                                           BadLevel{R"({"DeckSize": 1e999})", "not JSON"},
                                           BadLevel{R"({"Cards": [{"InitPos": )" + std::string(80000, '[') +
                                                        std::string(80000, ']') + "}]}",
                                                    "deeper"}),
                         [](const auto& info) { return CaseName(std::to_string(info.index) + " " + info.param.Why); });

TEST(LevelDataTest, CountersOutOfRangeAreBroughtWithinWithALogLine) {
    struct Case {
        std::string Deck;
        int DeckSize;
        std::string Moves;
        int RemainingMoves;
    };
    // The deck sizes are the two ends of a 32-bit int, so they are still whole numbers that can be
    // read and then limited: the lowest becomes 0 and the highest MaxDeckSize.
    for (const Case& c : {Case{"-2147483648", 0, "-2147483648", 0}, Case{"2147483647", LevelData::MaxDeckSize, "1000000",
                                                                        LevelData::MaxRemainingMoves}}) {
        SCOPED_TRACE(c.Deck);
        PlatformLogCapture log;
        std::string why;
        auto level = LevelData::Parse(Level(R"({"TypeID": 14, "RemainingMoves": )" + c.Moves + "}", c.Deck), "Level7", why);
        ASSERT_TRUE(level) << why;
        EXPECT_EQ(level->DeckSize, c.DeckSize);
        ASSERT_EQ(level->Cards.size(), 1u);
        EXPECT_EQ(level->Cards[0].RemainingMoves, c.RemainingMoves);
        // The log shows the value as it stood in the text, before it was limited.
        EXPECT_TRUE(log.Contains("Level7: DeckSize " + c.Deck));
        EXPECT_TRUE(log.Contains("Level7: Cards[0].RemainingMoves " + c.Moves));
    }
}

TEST(LevelDataTest, CardsPastTheCapAreLeftOutWithOneLogLine) {
    std::string cards;
    // Seven records more than the cap, each valid by itself, so the cap is the only reason for
    // leaving any out.
    for (int i = 0; i < LevelData::MaxCards + 7; ++i) cards += std::string(i ? ", " : "") + R"({"TypeID": 3})";
    PlatformLogCapture log;
    std::string why;
    auto level = LevelData::Parse(Level(cards), "Level8", why);
    ASSERT_TRUE(level) << why;
    EXPECT_EQ(level->Cards.size(), static_cast<size_t>(LevelData::MaxCards));
    // One line gives the number left out. A line for each record would flood the log on a huge
    // level.
    EXPECT_EQ(log.Lines.size(), 1u);
    EXPECT_TRUE(log.Contains("Level8: 7 card records after the first"));
}

TEST(LevelDataTest, ANegativeDeckIsAnEmptyDeck) {
    PlatformLogCapture log;
    std::string why;
    // An empty card list is no fault, so the negative deck size is the only thing to put right.
    auto level = LevelData::Parse(Level("", "-3"), "Level6", why);
    ASSERT_TRUE(level) << why;
    EXPECT_EQ(level->DeckSize, 0);
    EXPECT_TRUE(log.Contains("DeckSize -3"));
}

}  // namespace
