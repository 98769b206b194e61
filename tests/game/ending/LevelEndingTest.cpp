#include "game/core/events/CardEvents.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/DeckManagerEvents.h"
#include "game/core/events/InGameUIEvents.h"
#include "game/core/events/LevelEndingAnimManagerEvents.h"
#include "tests/game/GameFixture.h"
#include "tests/CaseName.h"

namespace game_test {
namespace {

using Cards::Events::CardEvents;
using Cards::Events::DeckManagerEvents;
using Core::Events::CoreEvents;
using Core::Events::LevelEndingAnimManagerEvents;

constexpr glm::vec2 LastCardAt{0.0f, 6.0f};
constexpr float CoinLifetime = 1.0f;  // the burst's particles, as the card template makes them
constexpr float BetweenCards = (CoinLifetime + 0.2f) / 4.0f;

// The notices of the ending, in the order they come.
const std::vector<std::string> Ending = {"SuccessAnims", "Converting", "Coins", "Converted", "AllFinished", "LevelSuccess"};

// A table of one card: playing it into a slot wins the level.
class LevelEndingTest : public GameFixture {
protected:
    // The notices are heard first, so in the order they are raised; what they set off is
    // looked at by listeners that come after the scene's own.
    void StartWithLastCard(int deckSize, int group = 1) {
        OnEach(LevelEndingAnimManagerEvents::OnAllEndingAnimsFinished, [this] {
            for (const auto& card : Cards::CardManager::Instance->CardsInGame)
                anyCardOnAtTheEnd |= card && card->GetObject().IsActiveInHierarchy();
            slotsOnAtTheEnd = Shown("HandSlotManager") || Shown("DiscardSlot") || Shown("Deck") || Shown("WildCardSlot");
            goldBeforePay = PlayerManager().GetGold();
            winShownBeforePay = Shown(Screens().WinScreen);
        });
        StartAndDeal(deckSize, {{3, LastCardAt}}, PlayerStart{}, group);
        OnEach(CardEvents::OnCardConvertedToCoins, [this](int) { goldSeen.push_back(PlayerManager().GetGold()); });
        OnEach(LevelEndingAnimManagerEvents::StartConvertingDeckCards,
               [this] { restartShownAtConversion = Shown(Screens().RestartButton); });
    }
    void PlayLastCard() {
        DragToSlot(TableCardAt(LastCardAt), 0);
        endedAt = world.Time();
    }

    std::vector<int> goldSeen;
    bool restartShownAtConversion = true;
    bool anyCardOnAtTheEnd = false;
    bool slotsOnAtTheEnd = true;
    int goldBeforePay = 0;
    bool winShownBeforePay = true;
    float endedAt = 0.0f;
};

TEST_F(LevelEndingTest, LeftoverDeckCardsTurnIntoCoinsOneAfterAnotherThenEverythingGoesOffAndTheLevelPays) {
    StartWithLastCard(4);  // the deck opens one card at the deal: three stay closed
    PlayLastCard();
    EXPECT_EQ(notices.Names(Ending), (std::vector<std::string>{"SuccessAnims", "Converting"}));
    EXPECT_FALSE(restartShownAtConversion);
    EXPECT_FALSE(Shown(Screens().WinScreen));

    Run(3 * BetweenCards + 0.2f);
    EXPECT_EQ(notices.Names(Ending), (std::vector<std::string>{"SuccessAnims", "Converting", "Coins", "Coins", "Coins", "Converted",
                                                   "AllFinished", "LevelSuccess"}));
    // Each card pays when its lift ends; the next one lifts a share of the burst later.
    const std::vector<float> coins = notices.TimesOf("Coins");
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(coins.at(i) - endedAt, 0.2f + BetweenCards * static_cast<float>(i), 2 * Dt) << i;
    // Every wait may end up to a frame late.
    EXPECT_NEAR(notices.TimesOf("Converted").at(0) - endedAt, 3 * BetweenCards, 4 * Dt);
    EXPECT_EQ(goldSeen, (std::vector<int>{410, 420, 430}));
    EXPECT_EQ(goldBeforePay, 430);
    EXPECT_FALSE(winShownBeforePay);
    EXPECT_FALSE(anyCardOnAtTheEnd);
    EXPECT_FALSE(slotsOnAtTheEnd);
    EXPECT_EQ(PlayerManager().GetGold(), 830);
    EXPECT_TRUE(Shown(Screens().WinScreen));
    EXPECT_EQ(SavedPlayer()["Gold"], 830);
}

struct QuickEnding {
    const char* Why;
    int DeckSize;
    int Group;
    const char* WinScreen;
};

class LevelEndingWithoutConversionTest : public LevelEndingTest, public ::testing::WithParamInterface<QuickEnding> {};

TEST_P(LevelEndingWithoutConversionTest, EndsInTheMoveThatEmptiedTheTable) {
    const QuickEnding& c = GetParam();
    StartWithLastCard(c.DeckSize, c.Group);
    PlayLastCard();
    EXPECT_EQ(notices.Names(Ending), (std::vector<std::string>{"SuccessAnims", "Converting", "Converted", "AllFinished", "LevelSuccess"})) << c.Why;
    for (float at : notices.TimesOf("LevelSuccess")) EXPECT_NEAR(at, endedAt, Dt / 2) << c.Why;
    EXPECT_EQ(PlayerManager().GetGold(), 800) << c.Why;
    EXPECT_TRUE(Shown(c.WinScreen)) << c.Why;
}

INSTANTIATE_TEST_SUITE_P(Endings, LevelEndingWithoutConversionTest,
                         ::testing::Values(QuickEnding{"no closed card left", 1, 1, "WinScreen"},
                                           QuickEnding{"no deck at all", 0, 1, "WinScreen"},
                                           QuickEnding{"group 2 keeps its deck", 4, 2, "NoMetaWinScreen"}),
                         [](const auto& info) { return CaseName(info.param.Why); });

TEST_F(LevelEndingTest, ALevelWhoseDeckIsSwitchedOffStillEnds) {
    StartWithLastCard(4);
    world.FindObject("Deck")->SetActive(false);
    PlayLastCard();
    EXPECT_EQ(notices.Names(Ending), (std::vector<std::string>{"SuccessAnims", "Converting", "AllFinished", "LevelSuccess"}));
    EXPECT_EQ(PlayerManager().GetGold(), 800);
    EXPECT_TRUE(Shown(Screens().WinScreen));
}

// A level ends once. While its coins are counted the confirmation closes, the restart and the
// back arrow are gone, and neither a late yes nor a bomb reaching 0 fails the level.
TEST_F(LevelEndingTest, NothingEndsALevelAgainWhileItsCoinsAreCounted) {
    // The confirmation opens just as the table empties.
    bool confirmationOpen = false;
    OnEach(CoreEvents::StartLevelSuccessAnims, [&] {
        UI::InGame::Events::InGameUIEvents::OnClickRestartButton.Invoke();
        confirmationOpen = Shown(Screens().RestartWarning);
    });
    StartWithLastCard(4);
    PlayLastCard();
    ASSERT_TRUE(confirmationOpen);
    EXPECT_FALSE(Shown(Screens().RestartWarning));
    EXPECT_FALSE(Shown(Screens().RestartButton));
    EXPECT_FALSE(Shown(Screens().BackButton));

    // Its yes, the back arrow and a bomb reaching 0 come too late.
    UI::InGame::Events::InGameUIEvents::OnClickRestartYes.Invoke();
    Click(Screens().BackButton.Get());
    Cards::LevelManager::FailLevel(Cards::LevelFailReason::BombWentOff);
    Run(3 * BetweenCards + 0.2f);
    EXPECT_EQ(notices.Count("LevelFail"), 0u);
    EXPECT_EQ(notices.Names(Ending), (std::vector<std::string>{"SuccessAnims", "Converting", "Coins", "Coins", "Coins", "Converted",
                                                               "AllFinished", "LevelSuccess"}));
    EXPECT_EQ(world.ActiveSceneName(), "InGame");
    EXPECT_TRUE(Shown(Screens().WinScreen));
    EXPECT_FALSE(Shown(Screens().FailScreen));
    EXPECT_EQ(PlayerManager().GetGold(), 830);
    EXPECT_EQ(SavedPlayer()["CurrentLevel"], LevelNumber + 1);
}

TEST_F(LevelEndingTest, AStrayConversionReportPaysNothing) {
    StartWithLastCard(0);
    DeckManagerEvents::OnCardCoinConvertingFinished.Invoke();
    EXPECT_EQ(notices.Names(Ending), (std::vector<std::string>{"Converted"}));
    EXPECT_EQ(PlayerManager().GetGold(), 400);
    PlayLastCard();
    DeckManagerEvents::OnCardCoinConvertingFinished.Invoke();
    EXPECT_EQ(PlayerManager().GetGold(), 800);
}

}  // namespace
}  // namespace game_test
