#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/faces/CardFace.h"
#include "content/faces/FaceStyle.h"
#include "engine/render/Texture.h"
#include "game/cards/CardList.h"

namespace content {

class FacePainter;

// Every picture of one face style: the card type catalogue's 17 faces (entry = TypeID; entry 0
// is the empty wild card slot, 13 the wild card), the card back, the ice and glow overlays and
// the ascending and descending marks. Textures draw their pixels when first asked for them, so
// making a set costs next to nothing.
//
// Pictures are drawn at the given pixels a world unit (a card is 3.0 x 4.2 units). Drawing them
// near the size a card has on the screen keeps them crisp (there is no mip-mapping) and quick
// to draw: at 100 a face is 300 x 420 pixels.
class CardFaceSet {
public:
    static constexpr int TypeCount = 17;
    static constexpr int HighestNumberedType = Cards::CardList::Card2048ID;
    static constexpr float DefaultPixelsPerWorldUnit = 100.0f;

    explicit CardFaceSet(FaceStyle style, float pixelsPerWorldUnit = DefaultPixelsPerWorldUnit);

    FaceStyle Style() const { return _style; }
    float PixelsPerWorldUnit() const { return _pixelsPerWorldUnit; }
    const std::vector<CardFace>& Faces() const { return _faces; }
    // The face of a type; a type outside 0..16 is logged and answered with entry 0.
    const CardFace& Face(int typeID) const;

    const engine::TexturePtr& CardBack() const { return _back; }
    // The wild card slot with wild cards waiting in it (entry 0 is the empty slot).
    const engine::Sprite& StockedWildCardSlot() const { return _stockedWildCardSlot; }
    const engine::TexturePtr& IceBelow() const { return _iceBelow; }
    const engine::TexturePtr& IceAbove() const { return _iceAbove; }
    // FaceLayout::GlowWidth x GlowHeight, to be centred on the card.
    const engine::TexturePtr& Glow() const { return _glow; }
    // The ascending or descending marks alone, to lay over any numbered face.
    const engine::TexturePtr& CounterBadge(CounterDirection direction) const;
    // A numbered face (type 1..11) with the marks already on it, one texture per type and direction.
    // Any other type is logged and answered with the plain catalogue face of that direction.
    engine::TexturePtr CounterFace(int typeID, CounterDirection direction) const;

private:
    engine::TexturePtr Make(const std::string& name, int width, int height, std::function<engine::Image()> draw) const;

    FaceStyle _style;
    float _pixelsPerWorldUnit;
    std::shared_ptr<const FacePainter> _painter;
    std::vector<CardFace> _faces;
    engine::Sprite _stockedWildCardSlot;
    engine::TexturePtr _back, _iceBelow, _iceAbove, _glow, _ascendingBadge, _descendingBadge;
    // Shared by copies of the set, so a composed face is made only once.
    std::shared_ptr<std::map<std::pair<int, CounterDirection>, engine::TexturePtr>> _counterFaces;
};

}  // namespace content
