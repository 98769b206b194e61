/*
 * Builds the textures of one face style, each as a size, a name and a function that draws it
 * later. The constructor settles the resolution, then the painter, then the two counter badges,
 * and after them the faces, because catalogue faces 15 and 16 are composed with the badges.
 * Numbered faces with marks are not made there: CounterFace composes them on first request, in a
 * cache that copies of the set share.
 */
#include "content/faces/CardFaceSet.h"

#include <string>

#include "content/faces/CardOverlays.h"
#include "content/faces/FaceLayout.h"
#include "content/faces/FlatFacePainter.h"
#include "content/faces/ParlourFacePainter.h"
#include "engine/platform/Log.h"
#include "engine/render/Raster.h"

namespace content {

using engine::Image;
using engine::TexturePtr;

namespace {

std::shared_ptr<const FacePainter> PainterFor(FaceStyle style, float scale) {
    if (style == FaceStyle::B) return std::make_shared<FlatFacePainter>(scale);
    return std::make_shared<ParlourFacePainter>(scale);
}

// Types 1 to 11 take the default branch; the special kinds have fixed numbers here, which must
// stay in step with the catalogue's TypeIDs.
Image Draw(const FacePainter& painter, int typeID) {
    switch (typeID) {
        case 0: return painter.EmptyWildCardSlot();
        case 12: return painter.Hammer();
        case 13: return painter.WildCard();
        case 14: return painter.Bomb();
        case 15: return painter.Counter(CounterDirection::Ascending);
        case 16: return painter.Counter(CounterDirection::Descending);
        default: return painter.Numbered(typeID);
    }
}

// Takes the face by value, so the texture whose pixels were passed in keeps its unmarked picture.
Image WithBadge(Image face, const Image& badge) {
    engine::Raster(face).Blit(badge, {0, 0}, {float(face.Width()), float(face.Height())});
    return face;
}

float ValidPixelsPerWorldUnit(float pixels) {
    // Fewer pixels leave a card a smudge of 30 x 42; more only cost memory and time.
    constexpr float Lowest = 10.0f, Highest = 400.0f;
    // A NaN fails both comparisons and so ends at the default as well.
    if (pixels >= Lowest && pixels <= Highest) return pixels;
    engine::Log::Warning("Card faces cannot be drawn at " + std::to_string(pixels) +
                         " pixels a unit; they are drawn at the default size.");
    return CardFaceSet::DefaultPixelsPerWorldUnit;
}

}  // namespace

// The initialisers rely on the member order in the header: _pixelsPerWorldUnit is checked before
// _painter takes its scale from it.
CardFaceSet::CardFaceSet(FaceStyle style, float pixelsPerWorldUnit)
    : _style(style),
      _pixelsPerWorldUnit(ValidPixelsPerWorldUnit(pixelsPerWorldUnit)),
      _painter(PainterFor(style, _pixelsPerWorldUnit / FaceLayout::UnitsPerWorldUnit)),
      _counterFaces(std::make_shared<std::map<std::pair<int, CounterDirection>, TexturePtr>>()) {
    const float scale = _pixelsPerWorldUnit / FaceLayout::UnitsPerWorldUnit;
    const int w = FaceLayout::Pixels(FaceLayout::Width, scale), h = FaceLayout::Pixels(FaceLayout::Height, scale);
    const auto overlays = std::make_shared<const CardOverlays>(scale);
    _ascendingBadge = Make("AscendingBadge", w, h, [overlays] { return overlays->CounterBadge(CounterDirection::Ascending); });
    _descendingBadge = Make("DescendingBadge", w, h, [overlays] { return overlays->CounterBadge(CounterDirection::Descending); });
    for (int type = 0; type < TypeCount; ++type) {
        // Holds its own share of the painter, so the texture can still be drawn after this set is
        // gone.
        std::function<Image()> draw = [painter = _painter, type] { return Draw(*painter, type); };
        if (type == 15 || type == 16) {
            // The catalogue pictures of the counting cards carry the same marks as in play.
            TexturePtr badge = type == 15 ? _ascendingBadge : _descendingBadge;
            // The captured draw is a copy of the function made above, so the new one wraps it and
            // does not call itself.
            draw = [draw, badge] { return WithBadge(draw(), badge->Pixels()); };
        }
        TexturePtr texture = Make("Face" + std::to_string(type), w, h, std::move(draw));
        engine::Sprite sprite{texture, {0, 0, 1, 1}, _pixelsPerWorldUnit};
        // Pushed in type order, so index and TypeID agree, which Face and CounterFace rely on.
        _faces.push_back({type, texture, sprite});
    }
    _stockedWildCardSlot = {Make("StockedWildCardSlot", w, h, [painter = _painter] { return painter->StockedWildCardSlot(); }),
                            {0, 0, 1, 1},
                            _pixelsPerWorldUnit};
    _back = Make("Back", w, h, [painter = _painter] { return painter->Back(); });
    _iceBelow = Make("IceBelow", w, h, [overlays] { return overlays->IceBelow(); });
    _iceAbove = Make("IceAbove", w, h, [overlays] { return overlays->IceAbove(); });
    _glow = Make("Glow", FaceLayout::Pixels(FaceLayout::GlowWidth, scale), FaceLayout::Pixels(FaceLayout::GlowHeight, scale),
                 [overlays] { return overlays->Glow(); });
}

TexturePtr CardFaceSet::Make(const std::string& name, int width, int height, std::function<Image()> draw) const {
    const std::string prefix = _style == FaceStyle::A ? "CardsA/" : "CardsB/";
    return std::make_shared<engine::Texture>(width, height, std::move(draw), prefix + name);
}

const CardFace& CardFaceSet::Face(int typeID) const {
    if (typeID < 0 || typeID >= TypeCount) {
        engine::Log::Error("There is no card face for type " + std::to_string(typeID) + "; the empty face is shown.");
        return _faces.front();
    }
    return _faces[static_cast<size_t>(typeID)];
}

const TexturePtr& CardFaceSet::CounterBadge(CounterDirection direction) const {
    return direction == CounterDirection::Ascending ? _ascendingBadge : _descendingBadge;
}

// For type 3 ascending, the first call composes face 3 with the ascending badge under the name
// "Counter3Up", and later calls return that texture. The range check comes before the lookup, so a
// bad type adds no entry.
TexturePtr CardFaceSet::CounterFace(int typeID, CounterDirection direction) const {
    if (typeID < 1 || typeID > HighestNumberedType) {
        engine::Log::Error("A counting card cannot show type " + std::to_string(typeID) + ".");
        return Face(direction == CounterDirection::Ascending ? 15 : 16).Texture;
    }
    // operator[] adds an empty pointer for a new key, which the test below takes as not yet made.
    TexturePtr& made = (*_counterFaces)[{typeID, direction}];
    if (!made) {
        TexturePtr face = _faces[static_cast<size_t>(typeID)].Texture;
        TexturePtr badge = CounterBadge(direction);
        made = Make("Counter" + std::to_string(typeID) + (direction == CounterDirection::Ascending ? "Up" : "Down"),
                    face->Width(), face->Height(),
                    [face, badge] { return WithBadge(face->Pixels(), badge->Pixels()); });
    }
    return made;
}

}  // namespace content
