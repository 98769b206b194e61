#pragma once
#include "content/faces/FaceLayout.h"
#include "content/faces/FaceStyle.h"
#include "engine/render/Image.h"

namespace content {

// Draws the pictures of one face style with clear corners. Painters draw in face units
// (FaceLayout::Width x Height); `scale` pixels a unit give the picture its size.
class FacePainter {
public:
    explicit FacePainter(float scale) : _scale(scale) {}
    virtual ~FacePainter() = default;
    // A numbered card, type 1 (2) to 11 (2048).
    virtual engine::Image Numbered(int typeID) const = 0;
    virtual engine::Image Hammer() const = 0;
    virtual engine::Image WildCard() const = 0;
    // Leaves the disc at FaceLayout::BombCounter* clear and light for the moves-left number.
    virtual engine::Image Bomb() const = 0;
    // The catalogue picture of an ascending or descending card (in play they show a numbered
    // face with a counter badge).
    virtual engine::Image Counter(CounterDirection direction) const = 0;
    // The wild card slot while it holds no wild card.
    virtual engine::Image EmptyWildCardSlot() const = 0;
    virtual engine::Image Back() const = 0;

protected:
    // A clear picture of the given size in face units.
    engine::Image Blank(float width = FaceLayout::Width, float height = FaceLayout::Height) const {
        return engine::Image(FaceLayout::Pixels(width, _scale), FaceLayout::Pixels(height, _scale));
    }
    float _scale;
};

}  // namespace content
