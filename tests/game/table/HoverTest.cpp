/*
 * Holds a card over the hand slots and the discard slot and checks which of them shows its hover
 * look. SetUp deals two open cards; a test presses one, moves it with HoldOver and reads colour,
 * scale or sprite from the slots. A hover look must go away both when the card moves on and when
 * it is released, and among the hand slots only the one nearest the card may be lit.
 */
#include "engine/render/SpriteRenderer.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

constexpr glm::vec2 Two{0.0f, 8.0f};
constexpr glm::vec2 Spare{6.0f, 12.0f};  // keeps the level going

class HoverTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartAndDeal(0, {{1, Two}, {3, Spare}}, PlayerStart{.Discards = 2});
    }
    // Lit: the hover colour and a little larger.
    bool IsLit(HandSlot& slot) {
        const engine::Color colour = slot.GetComponent<engine::SpriteRenderer>()->Color;
        const engine::Color hover = *engine::Color::FromHtml(HandSlot::HoverColor);
        const bool tinted = std::abs(colour.R - hover.R) < 1e-3f && std::abs(colour.G - hover.G) < 1e-3f &&
                            std::abs(colour.B - hover.B) < 1e-3f;
        const bool grown = std::abs(slot.MyTransform->LocalScale().x - HandSlot::HoverScale) < 1e-4f;
        // This check fails the test when only one of the two has changed; otherwise a half-lit
        // slot would simply be returned as not lit.
        EXPECT_EQ(tinted, grown) << "colour and size change together";
        return tinted && grown;
    }
    bool IsNormal(HandSlot& slot) {
        return slot.GetComponent<engine::SpriteRenderer>()->Color == engine::Color::White() &&
               std::abs(slot.MyTransform->LocalScale().x - 1.0f) < 1e-4f;
    }
    bool DiscardLit() {
        // The discard slot swaps its sprite instead of its tint and size, so the picture source is
        // what tells.
        const engine::Sprite& shown = Discard().GetComponent<engine::SpriteRenderer>()->Sprite;
        return shown.Source == Discard().HoverSprite.Source;
    }
    // Holds the card over the point for a frame of dragging.
    void HoldOver(const glm::vec3& at) {
        MoveTo(at);
        // The second move to the same point gives the hover check a step in which the card is
        // already there.
        MoveTo(at);
    }
};

TEST_F(HoverTest, TheSlotUnderTheHeldCardLightsUpUntilTheCardMovesOnOrIsLetGo) {
    Card& two = CardAt(Two);
    Press(two.InitPos);
    HoldOver(Slot(1).MyTransform->Position());
    EXPECT_TRUE(IsLit(Slot(1)));
    for (int i : {0, 2, 3}) EXPECT_TRUE(IsNormal(Slot(i))) << "slot " << i;

    HoldOver(Slot(2).MyTransform->Position());
    EXPECT_TRUE(IsNormal(Slot(1)));
    EXPECT_TRUE(IsLit(Slot(2)));

    // This point lies over no slot, so every slot has to be back to normal.
    HoldOver({0.0f, -3.0f, 0.0f});
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(IsNormal(Slot(i))) << "slot " << i;

    HoldOver(Slot(3).MyTransform->Position());
    Release(Slot(3).MyTransform->Position());
    // The card now rests in slot 3, and even that slot drops its hover look when the card is let
    // go.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(IsNormal(Slot(i))) << "slot " << i;
}

TEST_F(HoverTest, BetweenTwoSlotsTheNearerOneLightsUp) {
    Press(CardAt(Two).InitPos);
    const glm::vec3 left = Slot(1).MyTransform->Position();
    const glm::vec3 right = Slot(2).MyTransform->Position();
    // At 0.4 of the way the card is 0.4 of the gap from slot 1 and 0.6 from slot 2, so slot 1
    // wins.
    HoldOver(glm::mix(left, right, 0.4f));
    EXPECT_TRUE(IsLit(Slot(1)));
    EXPECT_TRUE(IsNormal(Slot(2)));
}

TEST_F(HoverTest, ALockedSlotLightsUpTooButTakesNoCard) {
    Slot(0).SetIsLocked(true);
    Card& two = CardAt(Two);
    Press(two.InitPos);
    HoldOver(Slot(0).MyTransform->Position());
    EXPECT_TRUE(IsLit(Slot(0)));
    Release(Slot(0).MyTransform->Position());
    EXPECT_FALSE(Slot(0).GetIsFull());
    // Back at its size, faded as a locked slot rests.
    EXPECT_EQ(Slot(0).GetComponent<engine::SpriteRenderer>()->Color, engine::Color::White().WithAlpha(HandSlot::LockedAlpha));
    EXPECT_NEAR(Slot(0).MyTransform->LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(HoverTest, TheDiscardSlotShowsItsHoverPictureWhileACardIsOverIt) {
    Press(CardAt(Two).InitPos);
    HoldOver(Discard().MyTransform->Position());
    EXPECT_TRUE(DiscardLit());
    HoldOver({0.0f, -3.0f, 0.0f});
    EXPECT_FALSE(DiscardLit());
}

}  // namespace
}  // namespace game_test
