#pragma once
#include "engine/core/Input.h"

namespace content {

// The shapes of window the screens are laid out for: a phone, an upright window broader than a
// phone (a tablet, a desk window), and one wider than tall.
enum class ScreenShape { Phone, BroadUpright, Wide };

inline ScreenShape ShapeOf(const engine::Screen& screen) {
    // Widths over heights up to this are phones.
    constexpr float broadestPhone = 0.6f;
    if (screen.Width > screen.Height) return ScreenShape::Wide;
    return screen.Aspect() > broadestPhone ? ScreenShape::BroadUpright : ScreenShape::Phone;
}

}  // namespace content
