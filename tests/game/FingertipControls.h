#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIRect.h"

namespace game_test {

// A fingertip on a phone's screen, in pixels.
constexpr float Fingertip = 88.0f;

struct ControlSizes {
    int Controls = 0;
    // "<name> is <w> x <h>" for each control narrower or shorter than a fingertip.
    std::vector<std::string> TooSmall;
};

// Every button on the screen's canvases, shown now or later (panels, menus, end screens).
inline ControlSizes MeasureControls(engine::World& world) {
    ControlSizes sizes;
    for (engine::Canvas* canvas : engine::Canvas::Roots(world))
        for (engine::UIButton* button : canvas->GetObject().GetComponentsInChildren<engine::UIButton>(true)) {
            ++sizes.Controls;
            const glm::vec2 pixels = button->GetComponent<engine::UIRect>()->Size() * canvas->ScaleFactor();
            if (std::min(pixels.x, pixels.y) < Fingertip)
                sizes.TooSmall.push_back(button->GetObject().Name + " is " + std::to_string(pixels.x) + " x " + std::to_string(pixels.y));
        }
    return sizes;
}

}  // namespace game_test
