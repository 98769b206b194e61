/*
 * Merges two 1024 cards in a slot and follows the 2048 they make: what has changed by the end of
 * the drag, when the card is destroyed, and where its point particles go. MergeTo2048 leaves its
 * results in the fixture's fields, so a test calls it first and then runs time forward. A second
 * open card stays on the table so the level does not end while the animations play.
 */
#include "content/cards/CardCompletionParts.h"
#include "game/animations/CardPointParticles.h"
#include "game/core/events/CardEvents.h"
#include "tests/game/GameFixture.h"
#include "game/ui/ingame/Streak2048UIManager.h"

namespace game_test {
namespace {

using Cards::Events::CardEvents;

constexpr int C1024 = 10;
constexpr glm::vec2 OpenAt{-4.0f, 6.0f};
constexpr glm::vec2 StaysAt{4.0f, 6.0f};  // keeps the level going

// A 1024 waits in the first slot; the table's open 1024 goes onto it.
class CardCompleteTest : public GameFixture {
protected:
    void MergeTo2048() {
        StartAndDeal(0, {{C1024, OpenAt}, {1, StaysAt}});
        // Taken before the drag, because the waiting card is the one that becomes the 2048.
        target = &CardInSlot(C1024, 0);
        OnEach(CardEvents::OnCardsMerged, [this](Card*, Card* mergedTo) { placeWhenMerged = mergedTo->ThisCardPlace; });
        DragToSlot(TableCardAt(OpenAt), 0);
    }
    std::vector<engine::SceneObject*> PointParticles() const {
        std::vector<engine::SceneObject*> found;
        for (auto* p : world.FindObjectsOfType<Animations::Cards::CardPointParticles>()) found.push_back(&p->GetObject());
        return found;
    }

    engine::Ref<Card> target;
    // Starts as a value the test does not expect, so a merge notice that never comes fails it.
    CardPlace placeWhenMerged = CardPlace::InTable;
};

TEST_F(CardCompleteTest, A2048LeavesItsSlotAndPlayAtOnceAndIsGoneWhenItsAnimationEnds) {
    MergeTo2048();
    ASSERT_TRUE(target);
    // The merge's later steps already see a card out of play.
    EXPECT_EQ(placeWhenMerged, CardPlace::Destroyed);
    EXPECT_FALSE(Slot(0).IsFull);
    EXPECT_EQ(target->TypeID, Cards::CardList::Card2048ID);
    EXPECT_EQ(target->GetObject().Tag, "Untagged");
    EXPECT_FALSE(target->IsEnabled());
    EXPECT_EQ(EffectsPlaying(Core::SoundManager::Instance->CardComplete2048), 1u);
    const float sunkFrom = target->MyTransform->Position().z;

    Run(content::CardCompletionParts::CompleteLength - 0.1f);
    ASSERT_TRUE(target) << "still visible while its animation plays";
    EXPECT_GT(target->MyTransform->Position().z, sunkFrom);
    Run(0.1f);
    EXPECT_FALSE(target);
}

TEST_F(CardCompleteTest, ItsPointParticlesFlyToTheFirstDotAndShrinkAway) {
    MergeTo2048();
    const glm::vec3 dot = UI::InGame::Streak2048UIManager::Instance->PointParticlesMovePos;
    // The result is not checked here; if the wait runs out, the size check below fails.
    RunUntil([this] { return !PointParticles().empty(); });
    ASSERT_EQ(PointParticles().size(), 1u);
    // A Ref turns false once its object is destroyed, so it can still be asked after the flight.
    engine::Ref<engine::SceneObject> particles(PointParticles().front());
    Run(Animations::Cards::CardPointParticles::MoveDuration - 0.05f);
    ASSERT_TRUE(particles);
    EXPECT_NEAR(glm::length(particles->GetTransform().Position() - dot), 0.0f, 1.0f);
    EXPECT_LT(particles->GetTransform().LocalScale().x, 0.1f);
    Run(0.05f);
    EXPECT_FALSE(particles);
}

TEST_F(CardCompleteTest, WithoutA2048RowNoPointParticlesFly) {
    StartAndDeal(0, {{C1024, OpenAt}, {1, StaysAt}});
    Screens().Streak2048->SetActive(false);
    ASSERT_EQ(UI::InGame::Streak2048UIManager::Instance, nullptr);
    CardInSlot(C1024, 0);
    DragToSlot(TableCardAt(OpenAt), 0);
    // Summed over each frame, so particles that come and go within the 90 frames still count.
    size_t seen = 0;
    for (int i = 0; i < 90; ++i) {
        Frame();
        seen += PointParticles().size();
    }
    EXPECT_EQ(seen, 0u);
}

}  // namespace
}  // namespace game_test
