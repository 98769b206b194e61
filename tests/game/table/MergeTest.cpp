#include "engine/core/SceneObject.h"
#include "engine/render/QuadRenderer.h"
#include "content/cards/CardTemplates.h"
#include "game/cards/WildCardSlot.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

// Grid places for up to twelve open cards that do not touch.
glm::vec2 GridPlace(int i) { return {-6.3f + 4.2f * static_cast<float>(i % 4), 13.0f - 5.0f * static_cast<float>(i / 4)}; }

std::vector<TableCard> Grid(const std::vector<int>& types) {
    std::vector<TableCard> cards;
    for (size_t i = 0; i < types.size(); ++i) cards.push_back({types[i], GridPlace(static_cast<int>(i))});
    return cards;
}

using MergeTest = GameFixture;

TEST_F(MergeTest, MergesClimbOneValueAtATimeUpToTheCompletingMerge) {
    // 2, 2, 4, 8 ... 1024: each card merged in doubles the slot card once more.
    StartAndDeal(0, Grid({1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    Card& slotCard = CardAt(GridPlace(0));
    const engine::Ref<Card> completed(&slotCard);
    const std::string slotId = Id(slotCard);
    Drag(slotCard, Slot(1));
    for (int i = 1; i <= 10; ++i) {
        Drag(CardAt(GridPlace(i)), Slot(1));
        if (i < 10) {
            EXPECT_EQ(slotCard.TypeID, i + 1);
            EXPECT_EQ(Slot(1).GetCurrentCard(), &slotCard);
        }
    }
    // The last merge makes a 2048, which leaves its slot at once.
    EXPECT_EQ(notices.Count("PreComplete " + slotId), 1u);
    ASSERT_TRUE(completed) << "the 2048 sinks for a while before it goes";
    EXPECT_EQ(completed->TypeID, Cards::CardList::Card2048ID);
    EXPECT_FALSE(Slot(1).GetIsFull());
    EXPECT_EQ(Slot(1).GetCurrentCard(), nullptr);
    EXPECT_EQ(notices.Only({"Merged"}).size(), 10u);
}

class WildCardMergeTest : public GameFixture {
protected:
    // The player owns one wild card, which waits unseen in the wild card slot.
    // A second card stays on the table, so the level goes on.
    void StartWithWildCard(int typeID) {
        StartAndDeal(0, Grid({typeID, 1}), PlayerStart{.WildCards = 1});
        Cards::WildCardSlot* slot = world.FindObjectOfType<Cards::WildCardSlot>();
        ASSERT_NE(slot, nullptr);
        ASSERT_EQ(slot->SpawnedWildCards.size(), 1u);
        wild = slot->SpawnedWildCards.front();
        ASSERT_TRUE(wild);
        ASSERT_EQ(wild->TypeID, 13);
        ASSERT_EQ(wild->ThisCardPlace, CardPlace::WildCardSlot);
    }
    bool WildShown() const { return wild->MyMeshRenderer->IsEnabled(); }

    engine::Ref<Card> wild;
};

TEST_F(WildCardMergeTest, AWildCardRaisesTheSlotCardOneValueAndIsSpent) {
    StartWithWildCard(5);
    Card& card = CardAt(GridPlace(0));
    Drag(card, Slot(2));
    EXPECT_FALSE(WildShown());
    const std::string wildId = Id(*wild);
    Press(wild->MyTransform->Position());
    EXPECT_TRUE(WildShown()) << "a picked wild card shows";
    MoveTo(Slot(2).MyTransform->Position());
    Release(Slot(2).MyTransform->Position());

    EXPECT_EQ(card.TypeID, 6);
    EXPECT_FALSE(wild);
    EXPECT_EQ(notices.Count("UsedFromWildCardSlot " + wildId), 1u);
    EXPECT_EQ(notices.Count("Merged " + wildId + " " + Id(card)), 1u);
    EXPECT_EQ(Cards::CardManager::Instance->TotalWildCardUsed, 1);
}

TEST_F(WildCardMergeTest, AWildCardOnA1024CompletesA2048) {
    StartWithWildCard(10);
    Card& card = CardAt(GridPlace(0));
    Drag(card, Slot(0));
    Drag(*wild, Slot(0));
    EXPECT_EQ(notices.Count("PreComplete " + Id(card)), 1u);
    EXPECT_FALSE(Slot(0).GetIsFull());
}

// A wild card is never put into an empty slot or thrown away: it goes back and hides again.
TEST_F(WildCardMergeTest, AWildCardDroppedAnywhereButOnAHandCardGoesBackUnseen) {
    StartWithWildCard(5);
    PlayerManager().SetDiscards(3);
    const glm::vec3 rest = wild->MyTransform->Position();
    for (glm::vec3 target : {Slot(0).MyTransform->Position(), Discard().MyTransform->Position(), glm::vec3(0.0f, -3.0f, 0.0f),
                             CardAt(GridPlace(0)).InitPos}) {
        Drag(*wild, target);
        ASSERT_TRUE(wild);
        EXPECT_EQ(wild->ThisCardPlace, CardPlace::WildCardSlot);
        ExpectNear(wild->MyTransform->Position(), rest);
        EXPECT_FALSE(WildShown());
    }
    EXPECT_FALSE(Slot(0).GetIsFull());
    EXPECT_EQ(PlayerManager().GetDiscards(), 3);
}

// A lesson may lay an unmerged wild card into a slot. A plain card merges into it; a second wild
// card does not, as two wild cards would make a bomb card out of nothing.
TEST_F(WildCardMergeTest, AWildCardLyingInASlotTakesAPlainCardButNoOtherWildCard) {
    StartWithWildCard(5);
    engine::SceneObject* object = world.Instantiate(content::CardTemplates::WildCard);
    ASSERT_NE(object, nullptr);
    Card& lessonWild = *object->GetComponent<Card>();
    lessonWild.CreateSpecificCard(13, &Slot(0), CardPlace::InHand, false, 1);
    ASSERT_EQ(Slot(0).GetCurrentCard(), &lessonWild);

    const glm::vec3 rest = wild->MyTransform->Position();
    Drag(*wild, Slot(0));
    ASSERT_TRUE(wild);
    ExpectNear(wild->MyTransform->Position(), rest);
    EXPECT_EQ(lessonWild.TypeID, 13);

    Drag(CardAt(GridPlace(0)), Slot(0));
    EXPECT_EQ(lessonWild.TypeID, 6);
    EXPECT_TRUE(lessonWild.IsMerged);
}

}  // namespace
}  // namespace game_test
