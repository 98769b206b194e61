#pragma once
#include "content/faces/FaceStyle.h"
#include "engine/render/Image.h"

namespace content {

// Pictures laid over a card face, the size of a face unless said otherwise, drawn at `scale`
// pixels a face unit.
class CardOverlays {
public:
    explicit CardOverlays(float scale) : _scale(scale) {}

    // The first layer of ice of a frozen card: a clear frosted sheet with cracks.
    engine::Image IceBelow() const;
    // The second layer, shown with the first on a double-frozen card: thick shards at the edges.
    engine::Image IceAbove() const;
    // A soft yellow halo FaceLayout::GlowWidth x GlowHeight, centred on the card under it.
    engine::Image Glow() const;
    // The marks of an ascending or descending card: a coloured edge and arrow badges in the
    // top-right and bottom-left corners.
    engine::Image CounterBadge(CounterDirection direction) const;

private:
    engine::Image Blank(float width, float height) const;
    float _scale;
};

}  // namespace content
