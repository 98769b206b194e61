/*
 * Checks how the player's progress goes to Player.sav and comes back, including what happens when
 * the file is absent, damaged, unreadable, incomplete or out of range. Most tests put a text in
 * place, start a manager that reads it, and compare the manager with an expected PlayerData.
 * Changes such as SetGold then save by themselves, which is how the tests see what the next save
 * does to the disk. A file whose content is bad is moved aside, whereas a path that cannot be read
 * is left alone and blocks saving.
 */
#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

#include "game/core/events/CoreEvents.h"
#include "game/progress/PlayerData.h"
#include "tests/CaseName.h"
#include "tests/game/progress/ProgressFixture.h"

namespace progress_test {
namespace {

using Core::SavingSystems::ItemData;
using Core::SavingSystems::LivingRoomData;
using Core::SavingSystems::PlayerData;
using Core::SavingSystems::SavingSystem;

// Each number differs from a new player's (level 1, room 1, 400 gold, no wild cards, one discard,
// one level played), so a member lost on the way to the file or back shows up in the comparison.
PlayerData TwoRoomPlayer() {
    PlayerData data;
    data.CurrentLevel = 17;
    data.CurrentLivingRoom = 2;
    data.PlayerItems = {LivingRoomData(1, {ItemData(11, 2, 1102), ItemData(12, 1, 1201)}),
                        LivingRoomData(2, {ItemData(21, 0, 0)})};
    data.Gold = 1234;
    data.WildCards = 3;
    data.Discards = 2;
    data.TotalLevelsPlayed = 61;
    return data;
}

class SavingSystemTest : public ProgressFixture {
protected:
    // Writes the text as the player file and starts a manager that reads it.
    Core::PlayerManager& StartWithFile(const std::string& text) {
        // The file must be there before Start, because the manager reads it while starting.
        WriteText(SavePath(), text);
        return Start();
    }
    // Turns the manager into a PlayerData and compares it with a default one, so every member that
    // PlayerData's equality covers is checked at once.
    static void ExpectNewPlayer(const Core::PlayerManager& player) {
        EXPECT_EQ(PlayerData(player), PlayerData());
    }
};

TEST_F(SavingSystemTest, FirstRunHasNoFileAndLoadingReportsIt) {
    Start();
    EXPECT_FALSE(SavingSystem::LoadPlayer());
    EXPECT_FALSE(SaveExists());
}

TEST_F(SavingSystemTest, AWrittenPlayerIsReadBackIdentically) {
    Start().LoadPlayerFrom(TwoRoomPlayer());
    SavingSystem::SavePlayer();
    const std::string written = ReadText(SavePath());

    int loaded = 0;
    // Added after the first manager has loaded, so that only the load during Restart is counted.
    // It is removed with the same null and 7 because the lambda refers to a local counter that
    // must not be used after the test.
    Core::Events::CoreEvents::OnPlayerLoaded.Add(nullptr, {7}, [&] { ++loaded; });
    auto& again = Restart();
    Core::Events::CoreEvents::OnPlayerLoaded.Remove(nullptr, {7});

    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(PlayerData(again), TwoRoomPlayer());
    // Saving what was just read must give the same text, so a load and save cycle does not slowly
    // change the file.
    SavingSystem::SavePlayer();
    EXPECT_EQ(ReadText(SavePath()), written);
}

TEST_F(SavingSystemTest, TheFileIsPrettyPrintedWithItsMembersInOrder) {
    PlayerData data;
    data.PlayerItems = {LivingRoomData(1, {ItemData(11, 1, 1101)})};
    Start().LoadPlayerFrom(data);
    SavingSystem::SavePlayer();
    // The whole text is compared, so the indent of four spaces, the order of the members and the
    // final newline all count. Only PlayerItems was set above; the other values are the defaults.
    EXPECT_EQ(ReadText(SavePath()), R"({
    "PlayerDataVersion": 1,
    "CurrentLevel": 1,
    "CurrentLivingRoom": 1,
    "PlayerItems": [
        {
            "LivingRoomIndex": 1,
            "ItemDatas": [
                {
                    "ItemTypeID": 11,
                    "CurrentLevel": 1,
                    "CurrentItemID": 1101
                }
            ]
        }
    ],
    "Gold": 400,
    "WildCards": 0,
    "Discards": 1,
    "TotalLevelsPlayed": 1
}
)");
}

TEST_F(SavingSystemTest, WritingTwiceLeavesOnlyTheSecondRecordAndNoTemporaryFile) {
    auto& player = Start();
    player.SetGold(123456789);
    // The second record is shorter than the first, so digits of 123456789 left behind by writing
    // over the old file in place would spoil the JSON.
    player.SetGold(5);
    EXPECT_EQ(SavedJson()["Gold"], 5);
    EXPECT_EQ(FilesInDataDir(), std::vector<std::string>{"Player.sav"});
}

struct DamagedCase {
    const char* Name;
    std::string Text;
};

class DamagedFiles : public SavingSystemTest, public ::testing::WithParamInterface<DamagedCase> {};

// Each damaged text must end up unchanged in one copy, with Player.sav gone until the new player's
// first save creates it again.
TEST_P(DamagedFiles, AreMovedAsideLoggedAndANewPlayerStarts) {
    auto& player = StartWithFile(GetParam().Text);
    ExpectNewPlayer(player);
    EXPECT_FALSE(SaveExists());
    EXPECT_EQ(DamagedCopies(), std::vector<std::string>{GetParam().Text});
    EXPECT_TRUE(LoggedSomething("damaged"));
    // The new player's first save does not touch the damaged copy.
    player.SetGold(10);
    EXPECT_EQ(SavedJson()["Gold"], 10);
    EXPECT_EQ(DamagedCopies(), std::vector<std::string>{GetParam().Text});
    EXPECT_EQ(SavingSystem::CannotSaveReason(), std::nullopt);
}

// Some cases are valid JSON and fail for another reason. 3000000000 does not fit an int, whose
// largest value is 2147483647. The 60000 nested lists are properly closed, so it is their depth or
// their place as rooms that must be refused without exhausting the stack. The last case is a good
// record followed by 2 << 20 = 2097152 newlines, so only its size speaks against it.
INSTANTIATE_TEST_SUITE_P(
    SavingSystem, DamagedFiles,
    ::testing::Values(DamagedCase{"Empty", ""}, DamagedCase{"Truncated", "{\n    \"PlayerDataVersion\": 1,\n    \"Gold\": 4"},
                      DamagedCase{"NotJson", "\x01\x02garbage"}, DamagedCase{"TopLevelList", "[1, 2]"},
                      DamagedCase{"GoldAsText", R"({"Gold": "400"})"}, DamagedCase{"GoldWithFraction", R"({"Gold": 4.5})"},
                      DamagedCase{"GoldBeyondAnInt", R"({"Gold": 3000000000})"},
                      DamagedCase{"LevelBelowAnyInt", R"({"CurrentLevel": -3000000000})"},
                      DamagedCase{"RoomsAsRecord", R"({"PlayerItems": {}})"},
                      DamagedCase{"RoomAsNumber", R"({"PlayerItems": [1]})"},
                      DamagedCase{"ItemsAsNumber", R"({"PlayerItems": [{"LivingRoomIndex": 1, "ItemDatas": 3}]})"},
                      DamagedCase{"ItemLevelAsFlag",
                                  R"({"PlayerItems": [{"ItemDatas": [{"ItemTypeID": 1, "CurrentLevel": true}]}]})"},
                      DamagedCase{"ItemsNestedEndlessly",
                                  R"({"Gold": 5, "PlayerItems": )" + std::string(60000, '[') + std::string(60000, ']') + "}"},
                      DamagedCase{"LargerThanAnySave", R"({"Gold": 5})" + std::string(2 << 20, '\n')}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SavingSystemTest, AFileThatCannotBeReadIsLeftAloneAndTheRoomScreenHearsWhy) {
    std::filesystem::create_directory(SavePath());  // a folder where the file should be
    // The file inside lets the test see that the folder's content survives as well as the folder
    // itself.
    std::ofstream(SavePath() + "/progress") << "whatever the player keeps here";
    auto& player = Start();
    ExpectNewPlayer(player);
    EXPECT_TRUE(LoggedSomething("cannot be read"));

    player.SetGold(900);  // plays on, but saves nothing over it
    player.LevelUp();
    EXPECT_TRUE(std::filesystem::is_directory(SavePath()));
    EXPECT_EQ(ReadText(SavePath() + "/progress"), "whatever the player keeps here");
    EXPECT_TRUE(DamagedCopies().empty());
    EXPECT_EQ(SavingSystem::CannotSaveReason(), "Progress cannot be saved this time: Player.sav cannot be read (it is a folder)");
}

// Both damaged files had the same name, so the second copy needs a name of its own or it would
// replace the first.
TEST_F(SavingSystemTest, EveryDamagedCopyIsKept) {
    StartWithFile("older damage");
    WriteText(SavePath(), "newer damage");
    Restart();
    EXPECT_EQ(DamagedCopies(), (std::vector<std::string>{"newer damage", "older damage"}));
}

TEST_F(SavingSystemTest, MissingMembersTakeTheNewPlayerValuesAndUnknownOnesAreIgnored) {
    auto& player = StartWithFile(
        R"({"Gold": 55, "Hats": [1, 2], "PlayerItems": [{"LivingRoomIndex": 1, "ItemDatas": [{"ItemTypeID": 4, "Colour": 3}]}]})");
    // The item gives only its type, 4, so its level and item ID become 0. Hats and Colour are
    // dropped, and neither they nor the gaps make the file count as damaged.
    PlayerData expected;
    expected.Gold = 55;
    expected.PlayerItems = {LivingRoomData(1, {ItemData(4, 0, 0)})};
    EXPECT_EQ(PlayerData(player), expected);
    EXPECT_TRUE(DamagedCopies().empty());
}

TEST_F(SavingSystemTest, AMissingOrMisspeltMemberIsLoggedWithTheValueUsed) {
    // A misspelt member gives two log lines: the right name is missing and its default is used,
    // and the wrong name is unknown. The 30 under CurentLevel is therefore not taken, and the
    // level stays 1.
    auto& player = StartWithFile(R"({"PlayerDataVersion": 1, "CurentLevel": 30, "TotalLevelsPlayed": 174,
        "PlayerItems": [{"LivingRoomIndex": 1, "ItemDatas": [{"ItemTypeID": 4, "CurrentLevl": 2, "CurrentItemID": 401}]}]})");
    EXPECT_EQ(player.GetCurrentLevel(), 1);
    EXPECT_EQ(player.GetTotalLevelsPlayed(), 174);
    for (const char* line : {"Player.sav: PlayerData.CurrentLevel is missing; using 1",
                             "Player.sav: PlayerData has no member \"CurentLevel\"",
                             "Player.sav: PlayerData.Gold is missing; using 400",
                             "Player.sav: PlayerData.PlayerItems[0].ItemDatas[0].CurrentLevel is missing; using 0",
                             "Player.sav: PlayerData.PlayerItems[0].ItemDatas[0] has no member \"CurrentLevl\""})
        EXPECT_TRUE(LoggedSomething(line)) << line;
    EXPECT_FALSE(LoggedSomething("PlayerDataVersion")) << "the version is known, only never examined";
}

// Version 9 loads like any other, and the next save puts 1 in its place.
TEST_F(SavingSystemTest, TheVersionIsNotExaminedOnReading) {
    EXPECT_EQ(StartWithFile(R"({"PlayerDataVersion": 9, "Gold": 7})").GetGold(), 7);
    SavingSystem::SavePlayer();
    EXPECT_EQ(SavedJson()["PlayerDataVersion"], 1);
}

struct RangeCase {
    std::string Name;
    const char* Member;
    int Stored;
    int Loaded;
};

class OutOfRangeValues : public SavingSystemTest, public ::testing::WithParamInterface<RangeCase> {};

// Writes a record with a single member, such as {"Gold": -5}. The result is read back through
// ToJson, so the member can be looked up by name and one test body serves every case.
TEST_P(OutOfRangeValues, AreBroughtIntoRangeWithALogLine) {
    const auto& c = GetParam();
    auto& player = StartWithFile("{\"" + std::string(c.Member) + "\": " + std::to_string(c.Stored) + "}");
    nlohmann::json loaded = PlayerData(player).ToJson();
    EXPECT_EQ(loaded[c.Member], c.Loaded);
    EXPECT_TRUE(LoggedSomething(c.Member));
}

// Values are moved to the nearest limit: level 56 becomes 55, room 5 becomes 4, and negative gold
// becomes 0. None of these files counts as damaged just for being out of range.
INSTANTIATE_TEST_SUITE_P(SavingSystem, OutOfRangeValues,
                         ::testing::Values(RangeCase{"negative gold", "Gold", -5, 0},
                                           RangeCase{"negative wild cards", "WildCards", -1, 0},
                                           RangeCase{"negative discards", "Discards", -2, 0},
                                           RangeCase{"level zero", "CurrentLevel", 0, 1},
                                           RangeCase{"level past the last file", "CurrentLevel", 56, 55},
                                           RangeCase{"room zero", "CurrentLivingRoom", 0, 1},
                                           RangeCase{"room past the last", "CurrentLivingRoom", 5, 4},
                                           RangeCase{"no level played", "TotalLevelsPlayed", 0, 1}),
                         ByCaseName{});

TEST_F(SavingSystemTest, ANegativeItemLevelIsBroughtToZero) {
    auto& player = StartWithFile(R"({"PlayerItems": [{"LivingRoomIndex": 1, "ItemDatas": [{"ItemTypeID": 4, "CurrentLevel": -2, "CurrentItemID": 401}]}]})");
    // Only the level changes, from -2 to 0, and the item keeps its ID 401. The item is found in
    // room 1 because the file names no current room and the default is 1.
    EXPECT_EQ(player.GetCurrentRoomItem(4), ItemData(4, 0, 401));
    EXPECT_TRUE(LoggedSomething("CurrentLevel of item 4"));
}

// Files of this process may grow no larger than a few bytes while it lives, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_previous);
        // A write past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored the write simply fails with an error, as it would on a full disk.
        _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = _previous;
        // Only the soft limit is lowered. The hard limit is copied from the previous one, since an
        // ordinary process could not raise it again afterwards.
        tiny.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    // The limit goes back first, while the signal is still ignored, so no write can meet the small
    // limit with the old handler in place.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_previous);
        std::signal(SIGXFSZ, _previousHandler);
    }

private:
    rlimit _previous{};
    void (*_previousHandler)(int) = nullptr;
};

TEST_F(SavingSystemTest, AFailedWriteKeepsThePreviousFileAndTheValuesAndTriesAgainLater) {
    auto& player = Start();
    player.SetGold(500);
    const std::string before = ReadText(SavePath());
    {
        // The limit holds only inside this block. The log and the files are examined after it has
        // been lifted.
        FullDisk full;
        player.SetGold(600);
    }
    EXPECT_EQ(ReadText(SavePath()), before);
    EXPECT_EQ(player.GetGold(), 600);
    EXPECT_TRUE(LoggedSomething("Could not write"));
    // The failed attempt must not leave a partly written temporary file behind either.
    EXPECT_EQ(FilesInDataDir(), std::vector<std::string>{"Player.sav"});

    player.AddDiscards(1);  // the next save moment
    // A save writes the whole player, so the 600 gold that failed before goes out together with
    // the discards, 1 + 1 = 2.
    EXPECT_EQ(SavedJson()["Gold"], 600);
    EXPECT_EQ(SavedJson()["Discards"], 2);
}

}  // namespace
}  // namespace progress_test
