// The one level file writer: the shipped files read and write back byte for byte, and a level
// the game would not read back whole is never written.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "CaseName.h"
#include "engine/PlatformLogCapture.h"
#include "engine/PlatformTempFolder.h"
#include "engine/platform/AtomicFile.h"
#include "game/cards/LevelFile.h"

using LevelEditors::SavingSystem::CardData;
using LevelEditors::SavingSystem::LevelData;
using LevelEditors::SavingSystem::LevelFile;

namespace {

// Upper bound of the loop below, which runs from 1 to 55 inclusive. A file numbered above it is
// not checked until this is raised, and a gap in the numbering fails the test.
constexpr int ShippedLevels = 55;

std::string ShippedPath(int number) {
    return std::string(PARLOUR_ASSETS_DIR) + "/SavedLevels/Level" + std::to_string(number) + ".json";
}

// Depth follows the layer at -0.3 per step, so layer 2 gives z = -0.6. Fields not set here keep
// the defaults of CardData.
CardData PlainCard(int type, float x, float y, int layer) {
    CardData card;
    card.TypeID = type;
    card.LayerZ = layer;
    card.InitPos = {x, y, layer * -0.3f};
    return card;
}

}  // namespace

TEST(LevelFileTest, EveryShippedFileWritesBackByteForByte) {
    for (int number = 1; number <= ShippedLevels; ++number) {
        const std::optional<std::string> text = engine::AtomicFile::ReadWhole(ShippedPath(number));
        ASSERT_TRUE(text) << number;
        const std::optional<LevelData> level = LevelFile::Parse(*text, ShippedPath(number));
        ASSERT_TRUE(level) << number;
        // A mismatch does not stop the loop, so one run names all the differing files. The two
        // checks before it do stop, because an empty optional must not be dereferenced.
        EXPECT_EQ(LevelFile::Write(*level), *text) << "Level" << number;
    }
}

TEST(LevelFileTest, SavedLevelReadsBackAndSavesToTheSameBytes) {
    PlatformTempFolder folder;
    // Three decimals go in so that the rounding shows: 1.234 is read back as 1.23, and the angle
    // -7.126 as -7.13.
    CardData tilted = PlainCard(4, 1.234f, -2.5f, 1);
    tilted.InitRot = {0.0f, 0.0f, -7.126f};
    CardData bomb = PlainCard(14, -3.0f, 6.0f, 2);
    bomb.RemainingMoves = 12;
    const LevelData level(30, 8, {PlainCard(0, 0.0f, 0.0f, 0), tilted, bomb});
    ASSERT_TRUE(LevelFile::Save(folder / "Level30.json", level));
    const std::optional<LevelData> read = LevelFile::Read(folder / "Level30.json");
    ASSERT_TRUE(read);
    EXPECT_FLOAT_EQ(read->Cards[1].InitPos.x, 1.23f);
    EXPECT_FLOAT_EQ(read->Cards[1].InitRot.z, -7.13f);
    EXPECT_EQ(read->Cards[2].RemainingMoves, 12);
    // Saving what was read must change nothing more: the values are already rounded, so a second
    // pass has to give identical bytes.
    ASSERT_TRUE(LevelFile::Save(folder / "Again.json", *read));
    EXPECT_EQ(engine::AtomicFile::ReadWhole(folder / "Again.json"), engine::AtomicFile::ReadWhole(folder / "Level30.json"));
}

struct UnreadableLevel {
    std::string Name;
    // A plain function pointer is enough, since the lambdas in the list below capture nothing.
    void (*Spoil)(LevelData&);
    std::string Logged;
};

class LevelFileRefusal : public ::testing::TestWithParam<UnreadableLevel> {};

// A sound level is saved first, then damaged in one respect and saved to the same path. The second
// save must return false, log the offending value and leave the bytes of the first save in place.
TEST_P(LevelFileRefusal, LeavesTheOldFileAndSaysWhy) {
    PlatformTempFolder folder;
    const std::string path = folder / "Level3.json";
    LevelData level(3, 2, {PlainCard(1, 0.0f, 0.0f, 0), PlainCard(2, 3.0f, 0.0f, 0)});
    ASSERT_TRUE(LevelFile::Save(path, level));
    const std::optional<std::string> before = engine::AtomicFile::ReadWhole(path);
    GetParam().Spoil(level);
    PlatformLogCapture log;
    EXPECT_FALSE(LevelFile::Save(path, level));
    EXPECT_TRUE(log.Contains(GetParam().Logged)) << GetParam().Name;
    EXPECT_EQ(engine::AtomicFile::ReadWhole(path), before);
}

// One field is spoiled per case, so the logged text can only come from that field. The oversized
// list is filled with copies of a valid card, which leaves the count as its sole fault.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelFileRefusal,
    ::testing::Values(UnreadableLevel{"type beyond the catalogue", [](LevelData& l) { l.Cards[1].TypeID = 17; }, "TypeID 17"},
                      UnreadableLevel{"layer below the table", [](LevelData& l) { l.Cards[0].LayerZ = -1; }, "LayerZ -1"},
                      UnreadableLevel{"far off the table", [](LevelData& l) { l.Cards[1].InitPos.x = 500.0f; }, "far outside"},
                      UnreadableLevel{"negative ice", [](LevelData& l) { l.Cards[0].FrozenCount = -1; }, "FrozenCount -1"},
                      UnreadableLevel{"bomb counter too high", [](LevelData& l) { l.Cards[1].RemainingMoves = 5000; },
                                      "RemainingMoves 5000"},
                      UnreadableLevel{"deck too large", [](LevelData& l) { l.DeckSize = 201; }, "DeckSize 201"},
                      UnreadableLevel{"too many cards",
                                      [](LevelData& l) { l.Cards.resize(LevelData::MaxCards + 1, l.Cards[0]); },
                                      "more than 200"}),
    ByCaseName());

TEST(LevelFileTest, ReadingIsStrictWhereTheGameWouldLeaveSomethingOut) {
    PlatformLogCapture log;
    // One bad record refuses the whole text here, although the first card is sound. The last call
    // shows that fields left out, such as LayerZ, are no reason to refuse.
    EXPECT_FALSE(LevelFile::Parse(R"({"Cards": [{"TypeID": 3}, {"TypeID": 40}]})", "one bad card"));
    EXPECT_TRUE(log.Contains("TypeID 40"));
    EXPECT_FALSE(LevelFile::Parse(R"({"DeckSize": 5000})", "deck too large"));
    EXPECT_TRUE(LevelFile::Parse(R"({"DeckSize": 5, "Cards": [{"TypeID": 3}]})", "sound"));
}
