#include "content/scenes/TableLayout.h"

#include "content/ui/ScreenShape.h"

namespace content {

namespace {

// The table's cards lie in x -8.6..8.6, y -1..14.5 (their centres) in both layouts, so their
// top edge is at 16.6; the felt reaches a little above it.
constexpr float CardsTop = 16.7f;
constexpr float FeltTop = 17.5f;
constexpr float DeckToOpenCard = 4.5f;
// The overlay's second row, under the top bar's buttons.
constexpr float SecondRow = -240.0f;
constexpr float HintPanelHeight = 170.0f;
constexpr float HintPanelBottom = 10.0f;

}  // namespace

TableLayout TableLayout::Upright() {
    TableLayout layout;
    constexpr float handSlotY = -14.0f;
    constexpr float sideRowY = -7.5f;
    layout.HandSlots = {glm::vec2{-7.5f, handSlotY}, {-2.5f, handSlotY}, {2.5f, handSlotY}, {7.5f, handSlotY}};
    layout.Deck = {-8.0f, sideRowY};
    layout.DeckOpenCard = {layout.Deck.x + DeckToOpenCard, sideRowY};
    layout.WildCardSlot = {2.5f, sideRowY};
    layout.DiscardSlot = {7.5f, sideRowY};
    // Just inside a phone's width, and short enough that the room shows above and below it.
    layout.FeltMin = {-10.75f, -17.4f};
    layout.FeltMax = {10.75f, FeltTop};
    // A phone's width holds the felt with nothing to spare.
    layout.FrameMin = layout.FeltMin;
    layout.FrameMax = {layout.FeltMax.x, CardsTop};
    layout.BelowTheFelt = -20.0f;
    layout.TitleX = -89.0f;
    layout.TitleWidth = 420.0f;
    layout.TitleFontSize = 58.0f;
    layout.GoldBar = {165.0f, SecondRow};
    layout.Streak2048 = {-240.0f, SecondRow};
    layout.TopBarHeight = -SecondRow + 60.0f;
    layout.HintPanelSize = {980.0f, HintPanelHeight};
    layout.HintPanelY = HintPanelBottom + HintPanelHeight / 2.0f;
    layout.HintBand = HintPanelBottom + HintPanelHeight;
    return layout;
}

TableLayout TableLayout::Across() {
    TableLayout layout;
    layout.Wide = true;
    // Two rows beside the table, level with its lower half, where a hand reaches them.
    constexpr float upperRow = 9.0f;
    constexpr float lowerRow = 1.8f;
    constexpr float inner = 13.8f;
    constexpr float outer = inner + DeckToOpenCard;
    layout.HandSlots = {glm::vec2{inner, upperRow}, {outer, upperRow}, {inner, lowerRow}, {outer, lowerRow}};
    layout.Deck = {-outer, upperRow};
    layout.DeckOpenCard = {-inner, upperRow};
    layout.WildCardSlot = {-outer, lowerRow};
    layout.DiscardSlot = {-inner, lowerRow};
    constexpr float rim = 2.8f;  // from a side slot's centre to the felt's edge
    layout.FeltMin = {-(outer + rim), -4.0f};
    layout.FeltMax = {outer + rim, FeltTop};
    constexpr float margin = 0.6f;
    layout.FrameMin = layout.FeltMin - glm::vec2(margin);
    layout.FrameMax = {layout.FeltMax.x + margin, CardsTop};
    layout.BelowTheFelt = layout.FeltMin.y - 6.0f;
    // The gold beside the back button; the 2048 rewards under the right-hand buttons, over the
    // empty felt above the hand slots.
    layout.TitleX = 0.0f;
    layout.TitleWidth = 520.0f;
    layout.TitleFontSize = 64.0f;
    layout.GoldBar = {347.0f, TopBarButtonY};
    layout.Streak2048 = {-240.0f, SecondRow};
    layout.TopBarHeight = -TopBarButtonY + TopBarButtonSize / 2.0f + 10.0f;
    // Narrower than the table on the screen, so the panels leave the slots beside it clear.
    layout.HintPanelSize = {820.0f, 200.0f};
    layout.HintPanelY = HintPanelBottom + layout.HintPanelSize.y / 2.0f;
    layout.HintBand = 0.0f;
    return layout;
}

TableLayout TableLayout::For(const engine::Screen& screen) { return ShapeOf(screen) == ScreenShape::Wide ? Across() : Upright(); }

}  // namespace content
