#include "engine/physics/PointerDispatcher.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// Calls one pointer callback on every active, enabled component of the object. The list is taken
// before the first call, so components added by a callback wait for the next event.
void Notify(SceneObject& object, void (Component::*callback)()) {
    std::vector<Ref<Component>> components;
    for (auto& c : object.Components()) components.emplace_back(c.get());
    for (auto& ref : components)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) (c->*callback)();
}

}  // namespace

SceneObject* PointerDispatcher::Pick(const glm::vec2& screen) {
    Camera* camera = Camera::Main();
    if (!camera) {
        Log::Warning("There is no active main camera!");
        return nullptr;
    }
    auto hit = Physics::Raycast(camera->ScreenPointToRay(screen), camera->FarClip);
    return hit ? &hit->Collider->GetObject() : nullptr;
}

void PointerDispatcher::Tick(World& world, float) {
    Input& input = world.GetInput();
    bool pressedThisFrame = false;
    // By index: a callback may feed the input, and the events vector may grow under us.
    for (size_t i = 0; i < input.Events().size(); ++i) {
        PointerEvent event = input.Events()[i];
        if (event.Consumed) continue;
        if (event.Type == PointerEvent::Kind::Press) {
            Press(event.Position);
            pressedThisFrame = true;
        } else if (event.Type == PointerEvent::Kind::Release) {
            Release();
        }
    }
    ForgetIfGone();
    if (!_pressed) return;
    if (!input.PointerHeld()) {
        // The canvas took the release: the held object must still be let go.
        Release();
    } else if (!pressedThisFrame) {
        Notify(*_pressed, &Component::OnPointerDrag);
    }
}

void PointerDispatcher::Press(const glm::vec2& screen) {
    // A second press without a release lets go of the first object, so it is never left held.
    Release();
    SceneObject* picked = Pick(screen);
    if (!picked) return;
    _pressed = picked;
    Notify(*picked, &Component::OnPointerDown);
}

void PointerDispatcher::Release() {
    ForgetIfGone();
    SceneObject* released = _pressed.Get();
    if (!released) return;
    _pressed.Reset();
    Notify(*released, &Component::OnPointerUp);
}

void PointerDispatcher::ForgetIfGone() {
    if (_pressed && !_pressed->IsActiveInHierarchy()) _pressed.Reset();
}

}  // namespace engine
