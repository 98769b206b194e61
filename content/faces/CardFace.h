#pragma once
#include "engine/render/Texture.h"

namespace content {

// The face of one card type: the texture of a card object and the same picture as a sprite.
struct CardFace {
    int TypeID = 0;
    engine::TexturePtr Texture;
    engine::Sprite FrontSprite;
};

}  // namespace content
