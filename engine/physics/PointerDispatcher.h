#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/System.h"

namespace engine {

class Camera;

// Delivers the pointer to scene objects. A press that the canvas did not take picks the nearest
// collider under the pointer through the main camera and calls OnPointerDown on its object's
// components; every later frame while the pointer is held calls OnPointerDrag on them; the
// release calls OnPointerUp on them, wherever the pointer is by then.
class PointerDispatcher : public System {
public:
    FramePhase Phase() const override { return FramePhase::Input; }
    void Tick(World& world, float deltaTime) override;
    // Busy while an object is held: it needs a drag call every frame, moved or not.
    bool IsBusy() const override { return static_cast<bool>(_pressed); }

    // The object under the screen point that a press there would pick, or null.
    static SceneObject* Pick(const glm::vec2& screen);
    SceneObject* Pressed() const { return _pressed.Get(); }

private:
    void Press(const glm::vec2& screen);
    void Release();
    // Forgets the held object once it is destroyed or no longer active.
    void ForgetIfGone();

    Ref<SceneObject> _pressed;
};

}  // namespace engine
