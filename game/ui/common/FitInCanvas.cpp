/*
 * Compares the content's size with the canvas less its margins and applies the tighter ratio as
 * one scale for both axes.
 */
#include "game/ui/common/FitInCanvas.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"

namespace UI {

void FitInCanvas::OnActivate() {
    engine::UIRect* content = Content.Get();
    const engine::Canvas* canvas = GetObject().GetComponentInParent<engine::Canvas>();
    if (!content || !canvas) return;
    const glm::vec2 room = canvas->Size() - glm::vec2(2.0f * Margin);
    const glm::vec2 size = content->SizeDelta;
    // Starting from 1 rules out growth; 1000 units of width with room for 500 give 0.5.
    float scale = 1.0f;
    if (size.x > 0.0f) scale = std::min(scale, room.x / size.x);
    if (size.y > 0.0f) scale = std::min(scale, room.y / size.y);
    // The floor keeps the scale positive even when the margins exceed the canvas.
    GetTransform().SetLocalScale(glm::vec3(std::max(scale, 0.1f), std::max(scale, 0.1f), 1.0f));
}

}  // namespace UI
