#pragma once
#include "content/faces/FaceLayout.h"
#include "content/faces/FaceStyle.h"
#include <algorithm>
#include <string>

#include "engine/render/Font.h"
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
    // The wild card slot while wild cards wait in it: the same place, its star filled in colour.
    virtual engine::Image StockedWildCardSlot() const = 0;
    virtual engine::Image Back() const = 0;

protected:
    // A clear picture of the given size in face units.
    engine::Image Blank(float width = FaceLayout::Width, float height = FaceLayout::Height) const {
        return engine::Image(FaceLayout::Pixels(width, _scale), FaceLayout::Pixels(height, _scale));
    }
    // The letter height at which a numeral's run of digits is at most `maxWidth` wide. Measured
    // by the digits' advance, which is the same for every digit, so all values with as many
    // digits come out equally large, whatever their ink (a 1 or an 8 at the end).
    static int FittedNumeralHeight(const std::string& text, engine::Font::Face face, int height, float maxWidth) {
        int width = 0, measuredHeight = 0;
        engine::Font::Measure(text, height, face, width, measuredHeight);
        if (width <= 0 || static_cast<float>(width) <= maxWidth) return height;
        return std::max(1, static_cast<int>(static_cast<float>(height) * maxWidth / static_cast<float>(width)));
    }

    float _scale;
};

}  // namespace content
