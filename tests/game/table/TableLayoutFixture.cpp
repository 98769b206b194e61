/*
 * Compares the table in the running scene with a given layout, after a window size has been
 * applied. Resizing steps the world one frame, and the layout check then reads positions without
 * stepping further, so anything still moving is judged where it stands. Mismatches are recorded as
 * non-fatal expectations, so one call can report several misplaced pieces.
 */
#include "tests/game/table/TableLayoutFixture.h"

#include "content/scenes/InGameDeck.h"
#include "content/scenes/InGameScene.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"

namespace game_test {

using content::InGameScene;

::testing::AssertionResult Near(glm::vec2 at, glm::vec2 expected, float tolerance) {
    // Each axis is held to the tolerance separately, limit included: with 0.1, an offset of (0.08,
    // 0.08) passes although the points lie about 0.113 apart.
    if (glm::all(glm::lessThanEqual(glm::abs(at - expected), glm::vec2(tolerance)))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << at.x << ", " << at.y << ") is not (" << expected.x << ", " << expected.y << ")";
}

void TableLayoutFixture::Resize(glm::ivec2 size) {
    world.GetScreen() = {size.x, size.y};
    Frame();
}

bool TableLayoutFixture::OnScreen(const glm::vec3& at) {
    const engine::Camera& camera = *engine::Camera::Main();
    const glm::vec3 seen = camera.WorldToScreenPoint(at);
    // Tests a single point, edges included, so a piece centred just inside the border passes even
    // when partly cut off.
    return seen.x >= 0.0f && seen.y >= 0.0f && seen.x <= static_cast<float>(camera.PixelWidth()) &&
           seen.y <= static_cast<float>(camera.PixelHeight());
}

void TableLayoutFixture::ExpectPlacesLaidOut(const content::TableLayout& layout) {
    for (int i = 0; i < InGameScene::HandSlotCount; ++i) {
        EXPECT_TRUE(Near(Xy(SlotAt(i)), layout.HandSlots[i])) << "hand slot " << i + 1;
        EXPECT_TRUE(OnScreen(SlotAt(i))) << "hand slot " << i + 1;
        // An empty slot has no card to check.
        if (Card* card = Slot(i).GetCurrentCard()) {
            EXPECT_TRUE(Near(Xy(card->GetTransform().Position()), layout.HandSlots[i])) << "the card in hand slot " << i + 1;
            // A card can lie correctly yet keep an outdated return position, so both are compared.
            EXPECT_TRUE(Near(Xy(card->InitPos), layout.HandSlots[i])) << "the card in hand slot " << i + 1 << " returns there";
        }
    }
    for (const char* name : {InGameScene::WildCardSlotName, InGameScene::DiscardSlotName, InGameScene::DeckOpenCardPlaceName})
        EXPECT_TRUE(OnScreen(Object(name).GetTransform().Position())) << name;
    EXPECT_TRUE(Near(Xy(WildSlot().GetTransform().Position()), layout.WildCardSlot));
    EXPECT_TRUE(Near(Xy(Discard().GetTransform().Position()), layout.DiscardSlot));
    EXPECT_TRUE(Near(Xy(Object(InGameScene::DeckOpenCardPlaceName).GetTransform().Position()), layout.DeckOpenCard));
    EXPECT_TRUE(Near(Xy(Object(content::InGameDeck::PlaceName).GetTransform().Position()), layout.Deck));
    for (const engine::Ref<Card>& card : WildSlot().SpawnedWildCards)
        if (card) {
            EXPECT_TRUE(Near(Xy(card->GetTransform().Position()), layout.WildCardSlot)) << "a waiting wild card";
        }
    engine::SceneObject& felt = Object(InGameScene::FeltName);
    EXPECT_TRUE(Near(Xy(felt.GetTransform().Position()), layout.FeltCentre()));
    // Width must match exactly, without tolerance; height is not compared.
    EXPECT_EQ(felt.GetComponent<engine::QuadRenderer>()->Width, layout.FeltSize().x);
}

}  // namespace game_test
