#pragma once
#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace content {

// The level screen's own pictures, drawn on first use: the felt of the table and the places
// beside it. Sizes are in world units; a sprite shows at exactly its size.
class InGameScenePictures {
public:
    static constexpr float SlotWidth = 3.4f;
    static constexpr float SlotHeight = 4.6f;
    // The blurred room behind the felt is this wide, so it fills a window round the widest felt.
    static constexpr float RoomPictureWidth = 48.0f;
    static constexpr float CounterSize = 1.3f;
    // A stock counter sits this far in from its place's top-right corner and stands out above it
    // up to this height over the place's centre.
    static constexpr float CounterInset = 0.25f;
    static constexpr float CounterTop = SlotHeight / 2 - CounterInset + CounterSize / 2;

    // Far behind the felt, where the table ends.
    static engine::Color Backdrop() { return {0.12f, 0.08f, 0.06f, 1.0f}; }

    // The felt of a table of this size, with its wooden rim.
    static engine::TexturePtr Felt(glm::vec2 size);
    // A soft dark patch a slot casts on the felt.
    static engine::Sprite SlotShadow();
    // An empty hand slot: a pale frame round a faint well.
    static engine::Sprite HandSlot();
    // The warm ring a hand slot shows while it carries a streak.
    static engine::Sprite SlotGlow();
    // The bright frame round the card or place the keys point at.
    static engine::Sprite KeyHighlight();
    // The discard slot, and its look while a card hovers over it.
    static engine::Sprite DiscardSlot(bool hovered);
    // The disc under the discard counter's number, and the advertisement offer that replaces it.
    static engine::Sprite CounterDisc(bool rewarded);
    static engine::Sprite DeckPlace();
    static engine::Sprite DeckOpenCardPlace();
    static engine::Sprite WildCardPlace();
};

}  // namespace content
