#pragma once
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Input.h"

namespace content {

// Where the level's pieces lie, in world units, for the shape of the window the level is seen in.
// A phone-shaped (upright) window has the hand slots in a row under the table and the helpers
// between; a window wider than tall has the table in the middle, the helpers on its left and
// the hand slots on its right, so the cards stay at least as large as on a phone.
struct TableLayout {
    static constexpr int HandSlotCount = 4;
    // The top bar's buttons: their size and the height of their centres, in canvas units.
    static constexpr float TopBarButtonSize = 162.0f;
    static constexpr float TopBarButtonY = -96.0f;

    bool Wide = false;
    std::array<glm::vec2, HandSlotCount> HandSlots{};
    glm::vec2 Deck{0.0f};
    glm::vec2 DeckOpenCard{0.0f};
    glm::vec2 WildCardSlot{0.0f};
    glm::vec2 DiscardSlot{0.0f};
    // The felt under all of it.
    glm::vec2 FeltMin{0.0f};
    glm::vec2 FeltMax{0.0f};
    // What the table camera must show clear of the top bar: the felt but for its upper rim
    // (nothing lies on it above the cards' top edge), with a margin of room round it where the
    // window is wide enough for one.
    glm::vec2 FrameMin{0.0f};
    glm::vec2 FrameMax{0.0f};
    // Where the deck's cards fly in from: below the felt, out of sight.
    float BelowTheFelt = 0.0f;

    // The screen's overlay, in canvas units from the top corners: the gold and the 2048 rewards
    // under the top bar's buttons or beside them, and how far down the bar reaches over the
    // table. Hint panels lie along the bottom; an upright table keeps a band free for them.
    // The level's title: upright it sits between the back button and the two on the right; a
    // wide window has room to centre it.
    float TitleX = 0.0f;
    float TitleWidth = 0.0f;
    float TitleFontSize = 0.0f;
    glm::vec2 GoldBar{0.0f};
    glm::vec2 Streak2048{0.0f};
    float TopBarHeight = 0.0f;
    float HintBand = 0.0f;
    float HintPanelY = 0.0f;  // its centre, from the bottom edge
    glm::vec2 HintPanelSize{0.0f};

    static TableLayout Upright();
    static TableLayout Across();
    // The layout for a window of this shape.
    static TableLayout For(const engine::Screen& screen);

    glm::vec2 FeltCentre() const { return (FeltMin + FeltMax) / 2.0f; }
    glm::vec2 FeltSize() const { return FeltMax - FeltMin; }
};

}  // namespace content
