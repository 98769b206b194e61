#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class SceneObject;
class UIImage;
class UIRect;
}  // namespace engine

namespace UI {

// Brings a panel in each time it is shown: its dimmed backdrop fades up to its own colour while
// the panel slides in from a little way off and grows to its size. Hiding is at once, so a
// closed panel never lingers under the next press. A panel may wait out of sight before it comes
// in (one that opens over a moment the player should watch): meanwhile the panel is hidden, so
// nothing on it can be pressed, and its backdrop is clear but still takes every press.
class PanelAppear : public engine::Component {
public:
    static constexpr float DefaultDuration = 0.25f;

    // --- set in the scene
    float Duration = DefaultDuration;
    engine::Ref<engine::UIImage> Backdrop;   // optional: the dim behind the panel
    engine::Ref<engine::SceneObject> Panel;  // the part that moves; this object when unset
    glm::vec2 SlideFrom{0.0f, -80.0f};       // start offset from its place, in reference units
    float StartScale = 0.85f;
    // A panel taller or wider than its parent, on a short landscape screen, rests smaller so it
    // shows whole, this far from the parent's edges.
    bool FitsInParent = false;
    float FitMargin = 20.0f;
    // Asked each time the panel is shown: the seconds it waits out of sight first. Unset or 0:
    // it comes in at once. Only a Panel under this object can wait.
    std::function<float()> Delay;

protected:
    // Notes where the panel rests and how dark the backdrop is.
    void OnCreate() override;
    // Each time the panel is shown, it comes in from the start.
    void OnActivate() override;
    // Back at rest, so a panel shown again starts from the same place.
    void OnDeactivate() override;

private:
    engine::UIRect* PanelRect() const;
    // The scale the panel rests at: 1, or less when it must fit in its parent.
    float RestScale() const;
    void PutAtRest();
    // The slide and the fade, from the start.
    void ComeIn();
    engine::Routine ComeInAfter(float seconds);

    glm::vec2 _restPosition{0.0f};
    engine::Color _backdropColor = engine::Color::White();
    engine::RoutineHandle _waiting;
};

}  // namespace UI
