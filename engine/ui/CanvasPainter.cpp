/*
 * Lays out and paints the root canvases, lowest sort order first. Paint goes depth first, an
 * object's own components before its children, so what is added later lies on top. Tint and
 * feedback are passed by value, so a button's look reaches its whole subtree but not its siblings.
 */
#include "engine/ui/CanvasPainter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"
#include "engine/render/Renderable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIRect.h"

namespace engine {

namespace {
void Paint(SceneObject& o, glm::mat4 feedback, Color tint, DrawList& list) {
    if (!o.IsActiveSelf() || o.IsDestroyed()) return;
    if (auto* button = o.GetComponent<UIButton>(); button && button->IsEnabled()) {
        if (!button->Interactable) {
            tint = tint * button->DisabledTint;
        } else if (button->IsPressed()) {
            tint = tint * button->PressedTint;
            if (auto* rect = o.GetComponent<UIRect>()) {
                auto bounds = rect->ScreenBounds();
                glm::vec3 centre(glm::vec2((bounds.Min + bounds.Max) * 0.5f), 0.0f);
                // Scales about the button's centre in screen pixels: with the centre at x 200 and
                // a scale of 0.95, an edge at 100 is drawn at 105.
                feedback = feedback * glm::translate(glm::mat4(1.0f), centre) *
                           glm::scale(glm::mat4(1.0f), glm::vec3(button->PressedScale, button->PressedScale, 1.0f)) *
                           glm::translate(glm::mat4(1.0f), -centre);
            }
        }
    }
    // Feedback changes only the drawn matrix, not the transform, so hit tests still use the
    // button's full size.
    glm::mat4 toScreen = feedback * o.GetTransform().LocalToWorld();
    for (const auto& component : o.Components()) {
        if (!component->IsEnabled() || component->IsExpired()) continue;
        if (auto* graphic = dynamic_cast<UIGraphic*>(component.get())) graphic->Collect(list, toScreen, tint);
        else if (auto* renderable = dynamic_cast<Renderable*>(component.get())) renderable->Collect(list);
    }
    for (Transform* child : o.GetTransform().Children()) Paint(child->GetObject(), feedback, tint, list);
}
}  // namespace

void CanvasPainter::Collect(World& world, DrawList& list) {
    for (Canvas* canvas : Canvas::Roots(world)) {
        canvas->LayOut();
        Paint(canvas->GetObject(), glm::mat4(1.0f), Color::White(), list);
    }
}

}  // namespace engine
