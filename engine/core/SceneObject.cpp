/*
 * Keeps an object's active state and takes in its components, telling the world of both. An object
 * is active in the hierarchy while it is not destroyed and its own flag and those of its ancestors
 * are set.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(World& world, Scene& scene, std::string name, int instanceId)
    : Name(std::move(name)), _world(world), _scene(&scene), _instanceId(instanceId), _transform(*this) {}

SceneObject::~SceneObject() = default;

bool SceneObject::IsActiveInHierarchy() const {
    for (const Transform* t = &_transform; t; t = t->Parent())
        if (!t->GetObject()._activeSelf) return false;
    return !_destroyed;
}

void SceneObject::SetActive(bool active) {
    if (_destroyed || active == _activeSelf) return;
    bool parentActive = !_transform.Parent() || _transform.Parent()->GetObject().IsActiveInHierarchy();
    // Switching off is reported before the flag changes, switching on after it. Under an inactive
    // parent only the flag changes.
    if (!active && parentActive) _world.OnActiveChanged(*this, false);
    _activeSelf = active;
    if (active && parentActive) _world.OnActiveChanged(*this, true);
}

void SceneObject::MarkSurvivesSceneChange() {
    _world.SetSceneOfTree(*this, _world.PersistentScene());
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    Component& c = *component;
    _components.push_back(std::move(component));
    // Joining comes after the two steps above, because a roster sorts by the object's id and the
    // component's index in Components().
    if (c._enabled) c.JoinRoster();
    _world.OnComponentAttached(c);
}

}  // namespace engine
