/*
 * Writes level texts to disk, lets a LevelManager load them on the next frame, and checks the
 * cards, notices, log lines and music that result. The fixture sets the level override before a
 * test body runs, and Play then writes the file, creates the driver and returns the cards found in
 * the world. Later tests raise static events by hand to stand for the end of the deal, an emptied
 * table or a confirmed restart. The notices recorded by the fixture show which level events
 * followed and in what order.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/cards/components/bomb/BombCardCounter.h"
#include "game/core/SoundManager.h"
#include "game/core/events/CardManagerEvents.h"
#include "game/core/events/InGameUIEvents.h"
#include "game/core/events/LevelEndingAnimManagerEvents.h"
#include "game/progress/PlayerManager.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using Cards::LevelManager;
using LevelEditors::SavingSystem::LevelData;

// The notices that start and end a level.
const std::vector<std::string> LevelEnds = {"LevelStarted", "SuccessAnims", "LevelFail", "LevelSuccess"};

// A level scene reduced to its driver, named with the card templates.
class LevelManagerTest : public NoSceneFixture {
protected:
    // Must agree with the path "SavedLevels/Level7" that the log checks spell out.
    static constexpr int LevelNumber = 7;

    // The base fixture is set up first. The override is static, so it has to be in place before
    // the driver starts and asks for its path.
    void SetUp() override {
        NoSceneFixture::SetUp();
        LevelManager::LevelOverride = LevelNumber;
    }
    // Writes the level and lets the driver start on the next frame.
    std::vector<Card*> Play(const std::string& levelText) {
        WriteLevel(LevelNumber, levelText);
        return PlayWritten();
    }
    // Starts the driver without writing a file, which is how the missing file case gets its
    // situation. The templates are assigned before Frame because the driver loads the level during
    // that frame and needs them to make cards.
    std::vector<Card*> PlayWritten() {
        auto& driver = world.CreateObject("LevelManager").AddComponent<LevelManager>();
        content::SetCardPrefabs(driver);
        levelManager = &driver;
        Frame();
        return world.FindObjectsOfType<Card>();
    }
    // Wraps card records in a whole level text. It shares its name with the Cards namespace, but
    // lookup of a name before :: ignores functions, so Cards::CardList still resolves inside the
    // tests.
    static std::string Cards(const std::string& records, int deck = 5) {
        return R"({"LevelIndex": 7, "DeckSize": )" + std::to_string(deck) + R"(, "Cards": [)" + records + "]}";
    }
    // Both halves matter: a source playing another clip does not count as the level's music.
    bool MusicPlaying() const {
        auto* music = Core::SoundManager::Instance->MusicSource();
        return music->IsPlaying() && music->Clip == Core::SoundManager::Instance->InGameMusic;
    }

    // Null until PlayWritten has run. Kept so that a test can switch the driver off after loading.
    LevelManager* levelManager = nullptr;
};

TEST_F(LevelManagerTest, ReadsTheOverriddenLevelOrThePlayersCurrentOne) {
    EXPECT_EQ(LevelManager::GetSavedLevelPath(), "SavedLevels/Level7");
    // Zero means no override, so the path falls back to the player's current level.
    LevelManager::LevelOverride = 0;
    EXPECT_EQ(LevelManager::GetSavedLevelPath(),
              "SavedLevels/Level" + std::to_string(Core::PlayerManager::Instance->GetCurrentLevel()));
}

TEST_F(LevelManagerTest, PlainCardRestsOnItsLayerFaceDownTurnedAboutItsOwnAxis) {
    auto cards = Play(Cards(R"({"TypeID": 5, "LayerZ": 2, "InitPos": {"x": 1.5, "y": -3, "z": 7},
                                "InitRot": {"x": 0, "y": 0, "z": 12}, "IsEditorInstantiated": true})"));
    ASSERT_EQ(cards.size(), 1u);
    Card& card = *cards[0];
    EXPECT_EQ(card.GetObject().Name, "Card");
    EXPECT_EQ(card.TypeID, 5);
    EXPECT_EQ(card.LayerZ, 2);
    // The z of 7 in the file is ignored: depth comes from the layer, 2 * -0.3 = -0.6.
    ExpectNear(card.MyTransform->Position(), {1.5f, -3.0f, -0.6f});
    ExpectNear(card.InitPos, {1.5f, -3.0f, -0.6f});
    EXPECT_TRUE(card.IsClosed);
    // Lying face down adds a half turn about y, and the 12 degrees from the file change sign to
    // -12. The actual rotation is compared as a rotation, since different Euler angles can
    // describe the same one.
    ExpectNear(card.InitRot, {0.0f, 180.0f, -12.0f});
    EXPECT_TRUE(SameRotation(card.MyTransform->Rotation(), engine::QuatFromEuler({0.0f, 180.0f, -12.0f})));
    EXPECT_TRUE(card.IsEditorInstantiated);
    EXPECT_EQ(card.ThisCardPlace, CardPlace::InTable);
    EXPECT_EQ(notices.Lines().back(), "LevelStarted");
    EXPECT_TRUE(MusicPlaying());
}

// The cards come back in the order of the records, so the checks below go by index. IsWildCard
// takes precedence over the TypeID of 5 in the first record, while the last record, type 13
// without that flag, gets the plain template.
TEST_F(LevelManagerTest, EachKindComesFromItsOwnTemplate) {
    auto cards = Play(Cards(R"({"TypeID": 5, "IsWildCard": true, "LayerZ": 1},
                               {"TypeID": 12, "LayerZ": 1},
                               {"TypeID": 14, "LayerZ": 1, "RemainingMoves": 9},
                               {"TypeID": 15, "LayerZ": 1},
                               {"TypeID": 16, "LayerZ": 1},
                               {"TypeID": 13, "LayerZ": 1})"));
    ASSERT_EQ(cards.size(), 6u);
    const std::vector<std::string> names{"WildCard", "HammerCard", "BombCard", "AscendingCard", "DescendingCard", "Card"};
    for (size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(cards[i]->GetObject().Name, names[i]);
    EXPECT_EQ(cards[0]->TypeID, Cards::CardList::WildCardID);
    EXPECT_FALSE(cards[0]->IsClosed);  // wild cards are never turned face down by loading
    EXPECT_EQ(cards[1]->TypeID, 12);
    EXPECT_FALSE(cards[1]->IsClosed);  // nor hammers
    EXPECT_EQ(cards[2]->TypeID, 14);
    EXPECT_EQ(cards[2]->GetComponent<Cards::CardComponents::BombCards::BombCardCounter>()->GetRemainingMoves(), 9);
    // Types 15 and 16 choose the template only. Once loaded, the cards carry an ordinary value
    // from 1 to 10.
    for (Card* counting : {cards[3], cards[4]}) {
        EXPECT_GE(counting->TypeID, 1);
        EXPECT_LE(counting->TypeID, 10);
        EXPECT_TRUE(counting->IsClosed);
    }
    // A wild card written by type alone is a plain template showing the wild face.
    EXPECT_EQ(cards[5]->TypeID, Cards::CardList::WildCardID);
}

// A count of 3 is lowered to 2 and not refused, unlike the negative count in the left-out records
// test. The bomb and the counting card show that ice applies to their templates too.
TEST_F(LevelManagerTest, IceAboveTwoCountsAsTwo) {
    auto cards = Play(Cards(R"({"TypeID": 3, "FrozenCount": 3}, {"TypeID": 3, "FrozenCount": 0},
                               {"TypeID": 14, "FrozenCount": 1}, {"TypeID": 15, "FrozenCount": 2})"));
    ASSERT_EQ(cards.size(), 4u);
    EXPECT_EQ(cards[0]->FrozenCount, 2);
    EXPECT_TRUE(cards[0]->IceAbove->IsActiveSelf());
    EXPECT_EQ(cards[1]->FrozenCount, 0);
    EXPECT_FALSE(cards[1]->IceBelow->IsActiveSelf());
    EXPECT_EQ(cards[2]->FrozenCount, 1);
    EXPECT_EQ(cards[3]->FrozenCount, 2);
}

TEST_F(LevelManagerTest, RandomCardsAreClosedAndRangeFrom2To1024) {
    std::string records;
    // The comma goes before all records but the first, because JSON allows no leading or trailing
    // comma.
    for (int i = 0; i < LevelData::MaxCards; ++i) records += std::string(i ? "," : "") + R"({"TypeID": 0, "LayerZ": 1})";
    auto cards = Play(Cards(records));
    ASSERT_EQ(cards.size(), static_cast<size_t>(LevelData::MaxCards));
    std::set<int> types;
    for (Card* card : cards) {
        EXPECT_TRUE(card->IsClosed);
        // The editor type follows the value drawn, so it no longer reads 0 as in the file.
        EXPECT_EQ(card->CardEditorType, static_cast<Cards::CardEditorType>(card->TypeID));
        types.insert(card->TypeID);
    }
    // All ten values must turn up. The draw is random, but with 200 even draws the chance of
    // missing one of them is below one in a hundred million.
    EXPECT_EQ(*types.begin(), 1);
    EXPECT_EQ(*types.rbegin(), 10);
    EXPECT_EQ(types.size(), 10u);
}

// Type n shows 2 to the power n, so type 11 is 2048, one step above the highest random card. It
// counts as complete without any merge.
TEST_F(LevelManagerTest, A2048RecordCompletesAtOnce) {
    Play(Cards(R"({"TypeID": 11, "LayerZ": 1}, {"TypeID": 2, "LayerZ": 1})"));
    EXPECT_EQ(notices.Count("PreComplete"), 1u);
    // The completion is announced during loading, but the card leaves over time, so a second is
    // run before counting what remains.
    Run(1.0f);
    ASSERT_EQ(world.FindObjectsOfType<Card>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<Card>()[0]->TypeID, 2);
}

// Only the first and last of the six records are playable. The others fail on an unknown type, a
// negative layer, a type that is not a number and negative ice. The log counts from zero, so
// Cards[1] is the record with type 40.
TEST_F(LevelManagerTest, UnplayableRecordsAreLeftOutAndTheRestLoads) {
    PlatformLogCapture log;
    auto cards = Play(Cards(R"({"TypeID": 2}, {"TypeID": 40}, {"TypeID": 3, "LayerZ": -1}, {"TypeID": "x"},
                               {"TypeID": 4, "FrozenCount": -2}, {"TypeID": 5})"));
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->TypeID, 2);
    EXPECT_EQ(cards[1]->TypeID, 5);
    EXPECT_TRUE(log.Contains("SavedLevels/Level7: card record left out, Cards[1]"));
    EXPECT_EQ(notices.Count("LevelStarted"), 1u);
}

// No card will ever leave an empty table, so the usual trigger for winning cannot come. The driver
// waits for the end of the deal and raises SuccessAnims then, not at load.
TEST_F(LevelManagerTest, AnEmptyTableStartsTheLevelAndIsWonOnceTheDealIsOver) {
    PlatformLogCapture log;
    EXPECT_TRUE(Play(Cards("")).empty());
    EXPECT_EQ(notices.Count("LevelStarted"), 1u);
    EXPECT_TRUE(log.Contains("SavedLevels/Level7 has no cards"));
    EXPECT_EQ(notices.Count("SuccessAnims"), 0u);
    Cards::Events::CardManagerEvents::OnCardDeliveringFinished.Invoke();
    EXPECT_EQ(notices.Count("SuccessAnims"), 1u);
}

// Counterpart of the test above: the end of the deal wins only when the table is empty.
TEST_F(LevelManagerTest, ATableWithCardsIsNotWonByTheEndOfTheDeal) {
    Play(Cards(R"({"TypeID": 2})"));
    Cards::Events::CardManagerEvents::OnCardDeliveringFinished.Invoke();
    EXPECT_EQ(notices.Count("SuccessAnims"), 0u);
}

// One unusable file. Logged is the specific reason expected beside the general "is not played"
// line.
struct BrokenFile {
    std::string Name;
    std::string Text;  // empty: no file at all
    std::string Logged;
};

class LevelManagerBrokenFile : public LevelManagerTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(LevelManagerBrokenFile, MakesNoCardRaisesNothingAndPlaysNoMusic) {
    PlatformLogCapture log;
    // Empty text must not go through Play, which would write an empty file and so test something
    // other than a missing one.
    std::vector<Card*> cards = GetParam().Text.empty() ? PlayWritten() : Play(GetParam().Text);
    EXPECT_TRUE(cards.empty());
    EXPECT_EQ(notices.Count("LevelStarted"), 0u);
    EXPECT_FALSE(MusicPlaying());
    EXPECT_TRUE(log.Contains("SavedLevels/Level7 is not played")) << GetParam().Name;
    EXPECT_TRUE(log.Contains(GetParam().Logged)) << GetParam().Name;
}

// The oversized text is valid JSON followed by spaces, so size alone is its fault. Names go to the
// test runner unchanged and must therefore stay free of spaces.
INSTANTIATE_TEST_SUITE_P(Files, LevelManagerBrokenFile,
                         ::testing::Values(BrokenFile{"Missing", "", "no such level file"},
                                           BrokenFile{"Cut", R"({"DeckSize": 4, "Cards": [{"TypeID": 2})", "not JSON"},
                                           BrokenFile{"List", R"([{"TypeID": 2}])", "is not a record"},
                                           BrokenFile{"CardsNotAList", R"({"Cards": 3})", "Cards is not a list"},
                                           BrokenFile{"LargerThanAnyLevel",
                                                      R"({"Cards": [{"TypeID": 2}]})" +
                                                          std::string(LevelData::MaxFileSize, ' '),
                                                      "larger than"}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(LevelManagerTest, EndsTheLevelFromItsThreeNotices) {
    Play(Cards(""));
    // Drops the notices raised by loading, so that LevelStarted does not appear in the filtered
    // list checked below.
    notices.Clear();
    const int gold = Core::PlayerManager::Instance->GetGold();
    // No real balance is -1, so the final comparison fails if the probe is never called.
    int goldWhenSucceeded = -1;
    // Reads the gold while OnLevelSuccess is being raised. This proves the reward is already paid
    // when a listener hears of the success, which a check afterwards could not tell.
    struct GoldProbe : engine::Component {
        int* Seen = nullptr;
        void OnActivate() override { Core::Events::CoreEvents::OnLevelSuccess.AddListener(this, &GoldProbe::Succeeded); }
        void OnDeactivate() override { Core::Events::CoreEvents::OnLevelSuccess.RemoveListener(this, &GoldProbe::Succeeded); }
        void Succeeded() { *Seen = Core::PlayerManager::Instance->GetGold(); }
    };
    // Seen is filled in after the component is added. That is early enough, because activation
    // only subscribes and the pointer is first used when the event arrives.
    world.CreateObject("probe").AddComponent<GoldProbe>().Seen = &goldWhenSucceeded;

    // The order is the point: the empty table starts the success animations, the restart then
    // comes too late to fail the level, and the end of the animations brings LevelSuccess.
    Cards::Events::CardManagerEvents::OnNoCardLeftInTable.Invoke();
    UI::InGame::Events::InGameUIEvents::OnClickRestartYes.Invoke();
    Core::Events::LevelEndingAnimManagerEvents::OnAllEndingAnimsFinished.Invoke();
    // The restart confirmed after the success animations began ends nothing more.
    EXPECT_EQ(notices.Only(LevelEnds), (std::vector<std::string>{"SuccessAnims", "LevelSuccess"}));
    EXPECT_EQ(goldWhenSucceeded, gold + LevelManager::GoldPerLevel);

    // An inactive driver no longer ends anything.
    levelManager->GetObject().SetActive(false);
    // Cleared again so that the empty result below speaks only for the event raised after the
    // driver was switched off.
    notices.Clear();
    Cards::Events::CardManagerEvents::OnNoCardLeftInTable.Invoke();
    EXPECT_TRUE(notices.Only(LevelEnds).empty());
}

}  // namespace
}  // namespace game_test
