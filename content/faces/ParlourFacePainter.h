#pragma once
#include <string>

#include "content/faces/FacePainter.h"
#include "engine/render/Raster.h"

namespace content {

// Face style A: a warm parlour deck. Cream paper in a walnut edge, a coloured panel with a
// tone-on-tone pattern, a cream medallion with a serif numeral, value pips in the corners.
class ParlourFacePainter : public FacePainter {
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

    // Paper, edge and a panel filled with the colour (lighter at the top).
    static void Card(Raster& raster, engine::Color32 panel, engine::Color32 edge);
    // The pattern clipped to the panel, then the panel's rims.
    static void PanelPattern(Raster& raster, const Raster::Path& pattern, const Raster::Paint& paint);
    static void Medallion(Raster& raster, engine::Color32 ring);
    static void CornerPips(Raster& raster, int typeID, engine::Color32 ring, engine::Color32 pip);
    static void Numeral(Raster& raster, const std::string& text, const Raster::Paint& ink, engine::Color32 glint);
};

}  // namespace content
