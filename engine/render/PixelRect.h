#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

// A whole number from a float, kept within [lowest, highest] (a NaN gives lowest), so that no
// far-away or broken coordinate turns into an out-of-range integer.
inline int WholeWithin(float value, int lowest, int highest) {
    if (!(value >= float(lowest))) return lowest;
    if (value >= float(highest)) return highest;
    return static_cast<int>(value);
}

// A rectangle of whole pixels, [X0, X1) x [Y0, Y1).
struct PixelRect {
    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;

    bool Empty() const { return X1 <= X0 || Y1 <= Y0; }
    int Width() const { return X1 - X0; }
    int Height() const { return Y1 - Y0; }
    PixelRect Grown(int margin) const { return {X0 - margin, Y0 - margin, X1 + margin, Y1 + margin}; }
    PixelRect Within(const PixelRect& o) const {
        return {std::max(X0, o.X0), std::max(Y0, o.Y0), std::min(X1, o.X1), std::min(Y1, o.Y1)};
    }
    // The whole pixels a rectangle of floats touches, kept within `limit`; empty when it misses
    // it or is no real rectangle.
    static PixelRect Around(float minX, float minY, float maxX, float maxY, const PixelRect& limit) {
        if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY)) return {};
        return {WholeWithin(std::floor(minX), limit.X0, limit.X1), WholeWithin(std::floor(minY), limit.Y0, limit.Y1),
                WholeWithin(std::ceil(maxX), limit.X0, limit.X1), WholeWithin(std::ceil(maxY), limit.Y0, limit.Y1)};
    }
};

}  // namespace engine
