#pragma once
#include "engine/render/Texture.h"

namespace content {

// The room screen's pictures, drawn on first use.
class MainMenuArt {
public:
    // The customer of room 1, 2 or 3, as the room's file draws them; empty without the file.
    static engine::Sprite Customer(int room);
    // A cream speech bubble; show it sliced so its corners stay round.
    static engine::Sprite Bubble();
    // The bubble's tail: a small triangle pointing down and to the left, toward the portrait.
    static engine::Sprite BubbleTail();
};

}  // namespace content
