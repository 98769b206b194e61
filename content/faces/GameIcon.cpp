/*
 * Draws the icon by having ParlourFacePainter paint whole cards and blitting them onto a rounded
 * felt square. Draw picks one or two cards from the pixel size and scales the painter to the card
 * height it needs, then Lay puts each picture on a shadow of its own. Later cards cover earlier
 * ones, so the closed card goes down first.
 */
#include "content/faces/GameIcon.h"

#include <glm/glm.hpp>

#include "content/faces/FaceLayout.h"
#include "content/faces/ParlourFacePainter.h"
#include "engine/render/Raster.h"
#include "game/cards/CardList.h"

namespace content {

namespace {

using engine::Raster;

constexpr engine::Color32 FeltLight{0x3C, 0x7A, 0x62, 255};
constexpr engine::Color32 FeltDark{0x22, 0x4C, 0x3E, 255};
constexpr engine::Color32 CardShadow{0, 0, 0, 110};

// A card picture at its place, on a soft shadow.
void Lay(Raster& raster, const engine::Image& card, glm::vec2 min, float height) {
    const glm::vec2 size{height * FaceLayout::Width / FaceLayout::Height, height};
    const float corner = height * FaceLayout::CornerRadius / FaceLayout::Height;
    raster.Shadow(Raster::Path::RoundedRect(min, size, corner), {0.0f, height * 0.02f}, height * 0.04f, CardShadow);
    raster.Blit(card, min, size);
}

}  // namespace

engine::Image GameIcon::Draw(int pixels) {
    engine::Image icon(pixels, pixels);
    Raster raster(icon);
    const float side = static_cast<float>(pixels);
    const float margin = side * 0.04f;
    raster.Fill(Raster::Path::RoundedRect({margin, margin}, {side - 2 * margin, side - 2 * margin}, side * 0.18f),
                Raster::Paint::Radial({side * 0.4f, side * 0.35f}, side * 0.75f, FeltLight, FeltDark));

    const bool twoCards = pixels >= SmallestWithTwoCards;
    const float height = side * (twoCards ? 0.7f : 0.8f);
    // The scale makes the painter work at the height the card takes in the icon: at 100 pixels two
    // cards are 70 high each.
    const ParlourFacePainter painter(height / FaceLayout::Height);
    const float width = height * FaceLayout::Width / FaceLayout::Height;
    if (!twoCards) {
        Lay(raster, painter.Numbered(Cards::CardList::Card2048ID), {(side - width) / 2, (side - height) / 2}, height);
        return icon;
    }
    // At 100 pixels the back runs from 10 to 80 down the icon and the 2048 from 20 to 90.
    Lay(raster, painter.Back(), {side * 0.13f, side * 0.1f}, height);
    Lay(raster, painter.Numbered(Cards::CardList::Card2048ID), {side * 0.87f - width, side * 0.9f - height}, height);
    return icon;
}

}  // namespace content
