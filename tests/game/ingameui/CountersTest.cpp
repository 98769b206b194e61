/*
 * Checks that the counters of the level screen show the player's level, gold, discards, wild cards
 * and deck cards, and follow their changes. The fixture deals one table card to a player whose
 * numbers all differ, so a counter tied to the wrong stock would give itself away. Some counters
 * are UIText on the screen, others are labels on the table, and each kind has its own reader. The
 * gold icon's particle effect and the hiding of the deck count are covered too.
 */
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QuadRenderer.h"
#include "engine/ui/UIText.h"
#include "game/cards/components/bomb/BombCounterLabel.h"
#include "tests/game/GameFixture.h"
#include "game/ui/ingame/InGameGoldCurrencyUI.h"
#include "game/ui/ingame/texts/RemainingDeckCardsTMP.h"
#include "game/ui/ingame/texts/RemainingDiscardTMP.h"
#include "game/ui/ingame/texts/RemainingWildCardTMP.h"

namespace game_test {
namespace {

using Cards::CardComponents::BombCards::BombCounterLabel;

// Goes by the counter's QuadRenderer and not by whether its object is active, so the counter
// object must exist even while the count is hidden.
bool DeckCountShown(engine::World& world) {
    engine::SceneObject& counter = world.FindObjectOfType<UI::InGame::Texts::RemainingDeckCardsTMP>()->GetObject();
    return counter.GetComponent<engine::QuadRenderer>()->IsEnabled();
}

class CountersTest : public GameFixture {
protected:
    static constexpr int DeckCards = 4;
    void SetUp() override {
        // The player brings 650 gold, 2 wild cards, 3 discards and 12 levels played.
        GameFixture::SetUp();
        StartAndDeal(DeckCards, {{1, {0.0f, 6.0f}}}, PlayerStart{650, 2, 3, 12});
    }

    std::string ScreenText(const std::string& name) { return world.FindObject(name)->GetComponent<engine::UIText>()->Text; }
    template <class Counter>
    std::string TableText() {
        // The type of GetObject() depends on Counter, so the word template is needed before
        // GetComponent for the call to parse.
        return world.FindObjectOfType<Counter>()->GetObject().template GetComponent<BombCounterLabel>()->GetText();
    }
    engine::ParticleSystem& Sparkle() { return *world.FindObject("GoldGainEffect")->GetComponent<engine::ParticleSystem>(); }
};

// The level shown is the player's count of levels played, not the level file's number.
TEST_F(CountersTest, ShowTheLevelPlayedTheGoldAndTheStocksAndFollowEveryChange) {
    EXPECT_EQ(ScreenText("CurrentLevelTmp"), "LEVEL 12");
    EXPECT_EQ(ScreenText("GoldCoinTmp"), "650");
    EXPECT_EQ(TableText<UI::InGame::Texts::RemainingDiscardTMP>(), "3");
    EXPECT_EQ(TableText<UI::InGame::Texts::RemainingWildCardTMP>(), "2");
    EXPECT_TRUE(DeckCountShown(world));
    EXPECT_EQ(TableText<UI::InGame::Texts::RemainingDeckCardsTMP>(), std::to_string(DeckCards - 1)) << "one lies open";

    TapDeck();
    Run(1.0f);
    // The tap opens a second card, so 4 - 2 = 2 are still closed.
    EXPECT_EQ(TableText<UI::InGame::Texts::RemainingDeckCardsTMP>(), std::to_string(DeckCards - 2));
    // No frame runs between these changes and the checks, so the labels must follow within the
    // calls: 650 + 100 = 750, 3 - 1 = 2 and 2 + 4 = 6.
    PlayerManager().AddGold(100);
    PlayerManager().SpendDiscards(1);
    PlayerManager().AddWildCard(4);
    EXPECT_EQ(ScreenText("GoldCoinTmp"), "750");
    EXPECT_EQ(TableText<UI::InGame::Texts::RemainingDiscardTMP>(), "2");
    EXPECT_EQ(TableText<UI::InGame::Texts::RemainingWildCardTMP>(), "6");
}

TEST_F(CountersTest, TheGoldIconSparklesOnEveryChangeWhereItShowsInTheWorld) {
    const glm::vec3 icon = world.FindObject("GoldIcon")->GetTransform().Position();
    // The icon's x and y serve as a screen point and EffectDepth as its depth, which gives the
    // world point where the effect must sit.
    const glm::vec3 at = engine::Camera::Main()->ScreenToWorldPoint({icon.x, icon.y, UI::InGame::InGameGoldCurrencyUI::EffectDepth});
    ExpectNear(Sparkle().GetTransform().Position(), at);
    EXPECT_FALSE(Sparkle().IsPlaying());
    PlayerManager().AddGold(10);
    EXPECT_TRUE(Sparkle().IsPlaying());
    Run(2.0f);
    // The first burst must have died out, or the check after spending would prove nothing.
    EXPECT_FALSE(Sparkle().IsAlive());
    PlayerManager().SpendGold(10);
    EXPECT_TRUE(Sparkle().IsPlaying());
}

using DeckCounterTest = GameFixture;

// The deck's count shows once the deal is over, and only while the deck is in play.
TEST_F(DeckCounterTest, ShowsAfterTheDealOnlyWhileTheDeckIsInPlay) {
    // Starts without dealing, so the counter can be looked at before the deal is over.
    Start(3, TableOf({1, 2}), PlayerStart{.TotalLevelsPlayed = 3});
    Frame();
    EXPECT_FALSE(DeckCountShown(world)) << "during the deal";
    Deal();
    // CountersTest holds the opposite case, where the count shows with 12 levels played.
    EXPECT_FALSE(DeckCountShown(world)) << "the deck is not in play below five levels played";
}

}  // namespace
}  // namespace game_test
