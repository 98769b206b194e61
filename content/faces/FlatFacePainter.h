#pragma once
#include <string>

#include "content/faces/FacePainter.h"
#include "engine/render/Raster.h"

namespace content {

// Face style B: flat modern tiles. A saturated tile on a darker lip, a large pattern, a bold
// sans numeral with a hard shadow and value pips in the corners.
class FlatFacePainter : public FacePainter {
public:
    using FacePainter::FacePainter;
    engine::Image Numbered(int typeID) const override;
    engine::Image Hammer() const override;
    engine::Image WildCard() const override;
    engine::Image Bomb() const override;
    engine::Image Counter(CounterDirection direction) const override;
    engine::Image EmptyWildCardSlot() const override;
    engine::Image StockedWildCardSlot() const override;
    engine::Image Back() const override;

private:
    using Raster = engine::Raster;

    // The tile and its lip; later drawing is clipped to the tile's top face.
    static void Tile(Raster& raster, engine::Color32 colour);
    // Clears the clip and draws the inner outline.
    static void Finish(Raster& raster);
    static void Numeral(Raster& raster, const std::string& text, engine::Color32 colour, engine::Color32 shadow);
};

}  // namespace content
