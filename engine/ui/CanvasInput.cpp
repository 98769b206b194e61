/*
 * Turns the frame's pointer events into button presses and clicks, and consumes those that start
 * on a canvas. Tick runs one gesture at a time: a press sets _captured and _pressed, moves update
 * the button's held look, and the release clears both and may click. Each step asks HitTest again,
 * which lays out the canvases first, so the answer fits the scene as it stands then.
 */
#include "engine/ui/CanvasInput.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

namespace {
// The last hit in hierarchy order is the one drawn on top.
void Hit(SceneObject& o, glm::vec2 pixels, UIGraphic*& top) {
    if (!o.IsActiveSelf() || o.IsDestroyed()) return;
    for (UIGraphic* g : o.GetComponents<UIGraphic>())
        if (g->IsEnabled() && g->RaycastTarget && g->ContainsScreenPoint(pixels)) top = g;
    for (Transform* child : o.GetTransform().Children()) Hit(child->GetObject(), pixels, top);
}
}  // namespace

CanvasInput& CanvasInput::Of(World& world) {
    if (auto* existing = world.GetSystem<CanvasInput>()) return *existing;
    return world.AddSystem(std::make_unique<CanvasInput>());
}

UIGraphic* CanvasInput::HitTest(World& world, glm::vec2 pixels) {
    auto roots = Canvas::Roots(world);
    // Roots are sorted lowest first, so walking backwards meets the topmost canvas first, and its
    // hit hides those below.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        (*it)->LayOut();
        UIGraphic* top = nullptr;
        Hit((*it)->GetObject(), pixels, top);
        if (top) return top;
    }
    return nullptr;
}

UIButton* CanvasInput::ButtonAt(World& world, glm::vec2 pixels) {
    UIGraphic* hit = HitTest(world, pixels);
    if (!hit) return nullptr;
    UIButton* button = hit->GetObject().GetComponentInParent<UIButton>();
    // A disabled or non-interactable button gives null here, yet its graphic was still hit, so
    // Tick captures the press without a button to click.
    return button && button->IsActiveAndEnabled() && button->Interactable ? button : nullptr;
}

void CanvasInput::Tick(World& world, float) {
    auto& events = world.GetInput().Events();
    // A click handler may change the scene but not the frame's events: walk them by index.
    for (size_t i = 0; i < events.size(); ++i) {
        PointerEvent& e = events[i];
        if (e.Consumed) continue;
        glm::vec2 at = e.Position;
        switch (e.Type) {
            case PointerEvent::Kind::Press:
                _captured = HitTest(world, at) != nullptr;
                if (!_captured) break;
                e.Consumed = true;
                _pressed = ButtonAt(world, at);
                if (UIButton* b = _pressed.Get()) b->_pressed = true;
                break;
            case PointerEvent::Kind::Move:
                if (!_captured) break;
                events[i].Consumed = true;
                // Sliding off the button releases its held look and sliding back restores it;
                // _pressed keeps naming the button in between.
                if (UIButton* b = _pressed.Get()) b->_pressed = b->IsActiveAndEnabled() && ButtonAt(world, at) == b;
                break;
            case PointerEvent::Kind::Release: {
                if (!_captured) break;
                events[i].Consumed = true;
                _captured = false;
                UIButton* b = _pressed.Get();
                // The gesture is closed before OnClick runs, so a handler finds no press still
                // held.
                _pressed.Reset();
                if (!b) break;
                b->_pressed = false;
                // The click comes last: the handler may change the scene, and the button is not
                // touched after it.
                if (b->IsActiveAndEnabled() && ButtonAt(world, at) == b) b->OnClick.Invoke();
                break;
            }
        }
    }
}

}  // namespace engine
