#pragma once
#include "engine/render/Texture.h"

namespace Cards::CardComponents::Interfaces {

// A card kind whose face differs from the catalogue's (the ascending and descending marks).
// Optional: a card without one shows the catalogue face of its type.
class ICardFace {
public:
    virtual ~ICardFace() = default;
    // The face to show for the type, given the catalogue's face of that type.
    virtual engine::TexturePtr FaceFor(int typeID, const engine::TexturePtr& catalogueFace) const = 0;
};

}  // namespace Cards::CardComponents::Interfaces
