// Reading and writing level records, and the rules a level must keep, on small made-up levels.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "tools/levels/FirstLevel.h"
#include "tools/levels/LevelFile.h"
#include "tools/levels/LevelRules.h"

using namespace LevelTools;

namespace {

// Takes z from the layer and the wild flag from the type, so a card made here agrees with itself
// unless a test spoils it. The other fields keep their defaults.
CardRecord Card(int type, float x, float y, int layer) {
    CardRecord card;
    card.TypeID = type;
    card.LayerZ = layer;
    card.InitPos = {x, y, TableGeometry::RestingZ(layer)};
    card.IsWildCard = type == CardType::Wild;
    return card;
}

// A small valid level: a hammer and a frozen 4 under a 2 each, an 8 on its own.
LevelRecord SmallLevel(int number) {
    // The tests below spoil cards by index, so the order matters: 0 is the frozen 4 under 1, 2 is
    // the hammer under 3, and 4 is the lone 8. A plain type n has the value 2 to the power n, so
    // type 3 is an 8.
    LevelRecord level;
    level.LevelIndex = number;
    level.Cards = {Card(2, 0, 5, 0), Card(1, 0, 6, 1), Card(CardType::Hammer, 5, 5, 0), Card(1, 5, 6, 1),
                   Card(3, -5, 5, 0)};
    // One layer of ice for the one hammer; the rules compare the two.
    level.Cards[0].FrozenCount = 1;
    return level;
}

// Collects the log lines written while it lives.
struct LogLines {
    LogLines() {
        // Info lines are collected too, so a count of one below means that nothing else was logged
        // at any level.
        _sink = engine::Log::AddSink([this](engine::Log::Level, const std::string& line) { Lines.push_back(line); });
    }
    ~LogLines() { engine::Log::RemoveSink(_sink); }
    std::vector<std::string> Lines;

private:
    int _sink;
};

}  // namespace

TEST(LevelFilesFormatTest, WrittenLevelReadsBackTheSame) {
    LevelRecord level = SmallLevel(7);
    level.DeckSize = 4;
    // A missing key reads as zero, so the deck size and this tilt are nonzero: a writer that
    // dropped them would be noticed.
    level.Cards[1].InitRot = {0.0f, 0.0f, -3.5f};
    level.Cards[3].RemainingMoves = 0;
    const std::optional<LevelRecord> read = LevelFile::Parse(LevelFile::Write(level), "round trip");
    // Stops here on failure, since the lines below look inside the optional.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->LevelIndex, 7);
    EXPECT_EQ(read->DeckSize, 4);
    ASSERT_EQ(read->Cards.size(), level.Cards.size());
    for (size_t i = 0; i < level.Cards.size(); ++i) {
        EXPECT_EQ(read->Cards[i].TypeID, level.Cards[i].TypeID);
        EXPECT_EQ(read->Cards[i].LayerZ, level.Cards[i].LayerZ);
        EXPECT_FLOAT_EQ(read->Cards[i].InitPos.y, level.Cards[i].InitPos.y);
        EXPECT_FLOAT_EQ(read->Cards[i].InitPos.z, level.Cards[i].InitPos.z);
        EXPECT_FLOAT_EQ(read->Cards[i].InitRot.z, level.Cards[i].InitRot.z);
        EXPECT_EQ(read->Cards[i].FrozenCount, level.Cards[i].FrozenCount);
    }
}

TEST(LevelFilesFormatTest, KeysAreWrittenInRecordOrderWithTwoSpaces) {
    const std::string text = LevelFile::Write(SmallLevel(1));
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the text begins with these lines.
    EXPECT_EQ(text.rfind("{\n  \"LevelIndex\": 1,\n  \"DeckSize\": 0,\n  \"Cards\": [\n    {\n      \"TypeID\": 2,", 0), 0u);
    const char* keys[] = {"\"TypeID\"",     "\"LayerZ\"",     "\"InitPos\"",     "\"x\"",
                          "\"y\"",          "\"z\"",          "\"InitRot\"",     "\"IsEditorInstantiated\"",
                          "\"IsWildCard\"", "\"FrozenCount\"", "\"RemainingMoves\""};
    size_t at = 0;
    for (const char* key : keys) {
        // Each search starts at the previous hit, so x, y and z are looked for after InitPos, and
        // InitRot after those.
        const size_t next = text.find(key, at);
        ASSERT_NE(next, std::string::npos) << key;
        at = next;
    }
    EXPECT_EQ(text.find("-0.0"), std::string::npos);  // layer 0 rests at z 0, not minus zero
}

TEST(LevelFilesFormatTest, MissingKeysReadAsZeroAndUnknownKeysAreIgnored) {
    // Only absence is forgiven: a known key with a value of the wrong kind makes the parse fail,
    // as the next test shows.
    const std::optional<LevelRecord> level =
        LevelFile::Parse(R"({"Cards": [{"TypeID": 3, "Colour": "red"}], "Author": 5})", "sparse");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->DeckSize, 0);
    ASSERT_EQ(level->Cards.size(), 1u);
    EXPECT_EQ(level->Cards[0].TypeID, 3);
    EXPECT_EQ(level->Cards[0].LayerZ, 0);
    EXPECT_FALSE(level->Cards[0].IsWildCard);
}

TEST(LevelFilesFormatTest, MalformedFilesAreRefusedWithALogLine) {
    // Broken JSON first, then a root that is no object, then known keys with wrong values.
    // 99999999999 is a whole number but too large for a 32-bit int.
    const char* texts[] = {
        "",
        "{\"Cards\": [",
        "[1, 2]",
        R"({"DeckSize": "five"})",
        R"({"DeckSize": 99999999999})",
        R"({"Cards": {"TypeID": 1}})",
        R"({"Cards": [7]})",
        R"({"Cards": [{"TypeID": 1.5}]})",
        R"({"Cards": [{"InitPos": {"x": "left"}}]})",
        R"({"Cards": [{"InitPos": [1, 2, 3]}]})",
        R"({"Cards": [{"IsWildCard": 1}]})",
    };
    for (const char* text : texts) {
        // A new collector for each text starts the count at zero, so each refusal must log exactly
        // one line, with no follow-up complaints.
        LogLines log;
        EXPECT_FALSE(LevelFile::Parse(text, "bad")) << text;
        EXPECT_EQ(log.Lines.size(), 1u) << text;
    }
    LogLines log;
    // A file that cannot be opened ends like a malformed one: no level and one log line.
    EXPECT_FALSE(LevelFile::Read("no/such/folder/Level1.json"));
    EXPECT_EQ(log.Lines.size(), 1u);
}

TEST(LevelFilesRulesTest, ASoundLevelHasNoProblems) {
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the problems found.
    EXPECT_EQ(LevelRules::Check(SmallLevel(20), 20), std::vector<std::string>{});
}

TEST(LevelFilesRulesTest, EachFaultIsNamed) {
    struct Case {
        const char* Fault;
        // A plain function pointer is enough because the lambdas below capture nothing. Expected
        // is a fragment of the problem's text, not the whole message.
        void (*Spoil)(LevelRecord&);
        std::string Expected;
    } cases[] = {
        {"type beyond the catalogue", [](LevelRecord& l) { l.Cards[4].TypeID = 17; }, "TypeID out of range"},
        {"a 2048", [](LevelRecord& l) { l.Cards[4].TypeID = CardType::Complete; }, "complete"},
        {"wild flag on a plain card", [](LevelRecord& l) { l.Cards[4].IsWildCard = true; }, "disagree"},
        {"too much ice", [](LevelRecord& l) { l.Cards[0].FrozenCount = 3; }, "FrozenCount"},
        {"ice without a hammer", [](LevelRecord& l) { l.Cards[2].TypeID = 5; }, "hammers"},
        {"off the table", [](LevelRecord& l) { l.Cards[4].InitPos.x = -9.0f; }, "outside the table"},
        {"below the bottom layer", [](LevelRecord& l) { l.Cards[4].LayerZ = -1; }, "negative LayerZ"},
        {"stored z off its layer", [](LevelRecord& l) { l.Cards[4].InitPos.z = 2.0f; }, "z is not"},
        {"a wide tilt", [](LevelRecord& l) { l.Cards[4].InitRot.z = 30.0f; }, "InitRot"},
        {"overlap in one layer", [](LevelRecord& l) { l.Cards[4].InitPos.x = -2.0f; }, "overlap in one layer"},
        {"cards that almost touch", [](LevelRecord& l) { l.Cards[4] = Card(3, -3.02f, 6.0f, 1); }, "almost touch"},
        {"a bomb in the open",
         [](LevelRecord& l) {
             // Card 4 has nothing above it. It gets moves as well, so that its lack of cover is
             // the fault on show.
             l.Cards[4].TypeID = CardType::Bomb;
             l.Cards[4].RemainingMoves = 9;
         },
         "a bomb nothing covers"},
        {"a bomb without moves",
         [](LevelRecord& l) {
             // The new bomb takes the place of the frozen card and stays covered by card 1. With
             // the ice gone, the hammer becomes a plain 32 so that the hammer count still fits.
             l.Cards[0] = Card(CardType::Bomb, 0, 5, 0);
             l.Cards[2].TypeID = 5;
         },
         "RemainingMoves"},
        {"an open frozen card",
         [](LevelRecord& l) {
             // The ice moves from the covered card 0 to the open card 4, so there is still one
             // layer for one hammer.
             l.Cards[4].FrozenCount = 1;
             l.Cards[0].FrozenCount = 0;
         },
         "a frozen card nothing covers"},
        {"an open wild card", [](LevelRecord& l) { l.Cards[4] = Card(CardType::Wild, -5, 5, 0); },
         "a wild card nothing covers"},
        {"a wrong level number", [](LevelRecord& l) { l.LevelIndex = 3; }, "LevelIndex"},
    };
    for (const Case& c : cases) {
        // Each case spoils a fresh level, so faults do not add up.
        LevelRecord level = SmallLevel(20);
        c.Spoil(level);
        const std::vector<std::string> problems = LevelRules::Check(level, 20);
        bool named = false;
        // One matching problem is enough, as a single change may break several rules at once.
        for (const std::string& p : problems) named |= p.find(c.Expected) != std::string::npos;
        EXPECT_TRUE(named) << c.Fault;
    }
}

TEST(LevelFilesRulesTest, DeckAndWildCardsOnlyOnceTheDeckIsInPlay) {
    LevelRecord level;
    level.LevelIndex = 4;
    level.DeckSize = 3;
    // The wild card lies under the 2, so it does not break the rule about open wild cards.
    level.Cards = {Card(CardType::Wild, 0, 5, 0), Card(1, 0, 6, 1), Card(3, -5, 5, 0)};
    EXPECT_EQ(LevelRules::Check(level, 4).size(), 2u);
    // Only the level number changes: the same cards and deck give two problems at level 4 and none
    // at level 5.
    level.LevelIndex = 5;
    EXPECT_TRUE(LevelRules::Check(level, 5).empty());
}

TEST(LevelFilesRulesTest, FirstLevelMustOpenTwoTwosThenAFourThenAnEight) {
    const std::optional<LevelRecord> built = FirstLevel::Build();
    ASSERT_TRUE(built);
    EXPECT_TRUE(LevelRules::Check(*built, 1).empty());
    // Each case turns the first card of type From into type To. With {2, 4} the first 4 becomes a
    // 16, so the 4 that should open next is missing.
    struct Case {
        int From, To;
        const char* Expected;
    } cases[] = {{1, 2, "two 2s"}, {2, 4, "the 4 next"}, {3, 5, "the 8 next"}, {3, 0, "plain numbered"}};
    for (const Case& c : cases) {
        LevelRecord level = *built;
        for (CardRecord& card : level.Cards)
            if (card.TypeID == c.From) {
                card.TypeID = c.To;
                // Only the first match changes; replacing all of them would be a different fault.
                break;
            }
        const std::vector<std::string> problems = LevelRules::Check(level, 1);
        // Exactly one problem: a broken step must not also be reported as faults in the later
        // steps. The next line reads the first entry, so an empty list has to stop the test.
        ASSERT_EQ(problems.size(), 1u) << c.Expected;
        EXPECT_NE(problems[0].find(c.Expected), std::string::npos) << problems[0];
    }
}
