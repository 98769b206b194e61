#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Rostered.h"

namespace engine {

// The root of a screen-space interface, drawn over the world. Its children are laid out in
// reference units (a design resolution such as 1080 x 1920) that are scaled to the screen by
// matching its width, its height or a blend of both. The canvas keeps its own transform at the
// screen's centre with that scale, so its children's world positions are screen pixels.
class Canvas : public Rostered<Canvas> {
public:
    glm::vec2 ReferenceResolution{1080.0f, 1920.0f};
    float MatchWidthOrHeight = 0.0f;  // 0 follows the width, 1 the height
    int SortOrder = 0;                // higher canvases are drawn over lower ones

    // Screen pixels per reference unit.
    float ScaleFactor() const;
    // The screen in reference units.
    glm::vec2 Size() const;

    // Fits its transform to the screen.
    void Refresh();
    // Fits itself and lays out every active rectangle below it, top down.
    void LayOut();

    // The active, enabled canvases that are not inside another one, lowest sort order first.
    static std::vector<Canvas*> Roots(World& world);

protected:
    // Fitted at once, so screen positions are right before the first frame.
    void OnActivate() override { Refresh(); }
};

}  // namespace engine
