/*
 * Plays the part of the combo manager towards the 2048 streak row: raises its events by hand, lets
 * game time pass and compares what the row then shows. Complete and CompletePaying send the
 * events, while Dots, RewardShown and DotWorldPoint turn the display's state into strings and
 * points that are easy to compare. The particle target moves at once with a completion, but dots
 * and reward pictures change only after FillDelay, so the tests read the state on both sides of
 * that delay. The last test follows the card that flies from the discard picture to the discard
 * slot.
 */
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "game/animations/GoldCoinShower.h"
#include "game/cards/DiscardSlot.h"
#include "game/core/events/ComboManagerEvents.h"
#include "game/core/events/Streak2048UIManagerEvents.h"
#include "tests/game/GameFixture.h"
#include "game/ui/ingame/Streak2048UIManager.h"

namespace game_test {
namespace {

using Cards::Rewards2048;
using Cards::Events::ComboManagerEvents;
using UI::InGame::Streak2048UIManager;

constexpr float FillDelay = Streak2048UIManager::DotFillDelay;

// The row's notices raised as the combo manager raises them.
class Streak2048DisplayTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Subscribed before StartAndDeal because the level start itself announces the first
        // reward; a later subscription would miss it and leave the list empty.
        OnEach(ComboManagerEvents::OnNewStreak2048RewardSet, [this](Rewards2048 reward) { announced.push_back(reward); });
        StartAndDeal(0, {{1, {0.0f, 6.0f}}});
    }

    Streak2048UIManager& Display() { return *Streak2048UIManager::Instance; }
    void Complete(int count) { ComboManagerEvents::OnStreak2048Added.Invoke(count); }
    // The third of a row pays, then the next reward is drawn.
    void CompletePaying(Rewards2048 paid, Rewards2048 next) {
        // The order matters: the paid reward first, then its own event, then the next reward, and
        // the count of 3 last. A paid Coin followed by Discard gives OnStreak2048Rewarded(Coin),
        // OnCoinReward, OnNewStreak2048RewardSet(Discard), OnStreak2048Added(3).
        ComboManagerEvents::OnStreak2048Rewarded.Invoke(paid);
        if (paid == Rewards2048::Coin) ComboManagerEvents::OnCoinReward.Invoke();
        if (paid == Rewards2048::Discard) ComboManagerEvents::OnDiscardReward.Invoke();
        if (paid == Rewards2048::WildCard) ComboManagerEvents::OnWildCardReward.Invoke();
        ComboManagerEvents::OnNewStreak2048RewardSet.Invoke(next);
        Complete(3);
    }
    // Filled dots as "x", empty ones as "-".
    std::string Dots() {
        std::string dots;
        // A dot counts as full when its picture has the same source as the full sprite, so the
        // string follows what is drawn and not a counter.
        for (const auto& dot : Display().DotImages) dots += dot->Sprite.Source == Display().DotFullSprite.Source ? 'x' : '-';
        return dots;
    }
    std::string RewardShown() {
        std::string shown;
        // The names of all active pictures are joined, so two pictures shown at once give a string
        // that equals no single name and fails the comparison.
        for (const auto* picture : {&Display().WildCardReward, &Display().DiscardReward, &Display().CoinReward})
            if ((*picture)->IsActiveSelf()) shown += (*picture)->Name;
        return shown;
    }
    static std::string PictureOf(Rewards2048 reward) {
        switch (reward) {
            case Rewards2048::WildCard: return "WildCardReward";
            case Rewards2048::Discard: return "DiscardReward";
            case Rewards2048::Coin: return "CoinReward";
            case Rewards2048::None: break;
        }
        // None gives the same empty string that RewardShown returns when no picture is active.
        return "";
    }
    glm::vec3 DotWorldPoint(int index) {
        // The dots have screen positions and the particle target is a world point, so the main
        // camera converts the dot's place before the two are compared.
        return engine::Camera::Main()->ScreenToWorldPoint(Display().DotImages.at(index)->GetTransform().Position());
    }

    std::vector<Rewards2048> announced;
};

TEST_F(Streak2048DisplayTest, TheLevelStartsWithTheFirstRewardShownAndNoDotFull) {
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(RewardShown(), PictureOf(announced.front()));
    EXPECT_EQ(Dots(), "---");
    ExpectNear(Display().PointParticlesMovePos, DotWorldPoint(0));
}

TEST_F(Streak2048DisplayTest, EachDotFillsASecondAfterItsCompletionAndAPaidCoinRowRainsCoins) {
    size_t showers = 0;
    OnEach(UI::InGame::Events::Streak2048UIManagerEvents::DoCoinRewardAnim, [&showers] { ++showers; });
    Complete(1);
    ExpectNear(Display().PointParticlesMovePos, DotWorldPoint(0));
    // The wait is split two frames before its end: FillDelay - 2 * Dt must leave the dot empty,
    // and the next 2 * Dt bring the total to FillDelay, when it must be full.
    Run(FillDelay - 2 * Dt);
    EXPECT_EQ(Dots(), "---");
    Run(2 * Dt);
    EXPECT_EQ(Dots(), "x--");
    Complete(2);
    ExpectNear(Display().PointParticlesMovePos, DotWorldPoint(1));
    Run(FillDelay);
    EXPECT_EQ(Dots(), "xx-");

    // Remembered because the next reward is announced before the third dot has filled; until the
    // delay is over the old picture has to stay.
    const std::string before = RewardShown();
    CompletePaying(Rewards2048::Coin, Rewards2048::Discard);
    ExpectNear(Display().PointParticlesMovePos, DotWorldPoint(2));
    Run(FillDelay - 2 * Dt);
    EXPECT_EQ(RewardShown(), before);
    EXPECT_EQ(showers, 0u);
    Run(2 * Dt);
    EXPECT_EQ(RewardShown(), "DiscardReward");
    EXPECT_EQ(showers, 1u);
    EXPECT_TRUE(world.FindObjectOfType<Animations::GoldCoinShower>()->GetComponent<engine::ParticleSystem>()->IsAlive());
    EXPECT_EQ(Dots(), "xxx");

    // The next row's first completion aims at the first dot and empties the row a second later.
    Complete(1);
    ExpectNear(Display().PointParticlesMovePos, DotWorldPoint(0));
    EXPECT_EQ(Dots(), "xxx");
    Run(FillDelay);
    EXPECT_EQ(Dots(), "x--");
}

TEST_F(Streak2048DisplayTest, APaidDiscardFliesFromItsPictureToTheDiscardSlotGrowingAndTurning) {
    Complete(1);
    Complete(2);
    // The test does not choose the reward the level starts with, so it announces Discard itself
    // before it reads where that picture stands.
    ComboManagerEvents::OnNewStreak2048RewardSet.Invoke(Rewards2048::Discard);
    Run(FillDelay);
    const glm::vec3 from = Display().DiscardReward->GetTransform().Position();
    CompletePaying(Rewards2048::Discard, Rewards2048::WildCard);
    // Stops on the frame the card appears, so that the first distance is measured at the very
    // start of the flight.
    RunUntil([this] { return world.FindObject("DiscardRewardAnim") != nullptr; });
    engine::SceneObject* card = world.FindObject("DiscardRewardAnim");
    ASSERT_NE(card, nullptr);
    // The Ref turns false once its object is destroyed, which the last check needs; the raw
    // pointer could not tell.
    engine::Ref<engine::SceneObject> flying(card);
    const glm::vec3 slot = Cards::DiscardSlot::MyScreenPos;
    // One frame of the flight has passed.
    const float way = glm::length(glm::vec2(slot) - glm::vec2(from));
    // The card may have covered at most 6 % of the way, for example less than 30 units on a way of
    // 500.
    EXPECT_LT(glm::length(glm::vec2(card->GetTransform().Position()) - glm::vec2(from)), 0.06f * way);
    EXPECT_TRUE(log.Contains("DoDiscardAnim"));
    const glm::vec2 startSize = Display().DiscardReward->GetComponent<engine::UIRect>()->Size();

    // Ends a few frames short of the flight's duration, while the card still exists and can be
    // measured: next to the slot, 2.5 times as wide as the picture and turned by 24. The remaining
    // 3 * Dt complete the duration, and the card must be gone.
    Run(Streak2048UIManager::RewardAnimDuration - 3 * Dt);
    ASSERT_TRUE(flying);
    EXPECT_NEAR(flying->GetTransform().Position().x, slot.x, 2.0f);
    EXPECT_NEAR(flying->GetTransform().Position().y, slot.y, 2.0f);
    EXPECT_NEAR(flying->GetComponent<engine::UIRect>()->Size().x / startSize.x, 2.5f, 0.05f);
    EXPECT_NEAR(flying->GetTransform().EulerAngles().z, 24.0f, 0.5f);
    Run(3 * Dt);
    EXPECT_FALSE(flying);
}

}  // namespace
}  // namespace game_test
