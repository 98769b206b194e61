#pragma once
#include "engine/render/Texture.h"

namespace Cards {

// One entry of the card type catalogue: the face of a card object and the same face as a flat picture.
struct CardType {
    int TypeID = 0;
    engine::TexturePtr CardTexture;
    engine::Sprite CardFrontSprite;
};

}  // namespace Cards
