/*
 * Ties a node's components, which it owns, to its place in the tree, which its embedded transform
 * holds as parent and child links. Lookups use dynamic_cast, so asking for a base type also finds
 * derived ones, and expired components are passed over. Searches up or down step from transform to
 * transform and return to the object through GetObject.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class World;
class Scene;

// A node of a scene: name, tag, active flag, transform and the components it owns.
class SceneObject : public Trackable {
public:
    SceneObject(World& world, Scene& scene, std::string name, int instanceId);
    ~SceneObject() override;

    std::string Name;
    std::string Tag;

    int GetInstanceId() const { return _instanceId; }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    World& GetWorld() const { return _world; }
    Scene& GetScene() const { return *_scene; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return _destroyed; }
    // Keeps the object (and its children) alive across scene changes.
    void MarkSurvivesSceneChange();

    // T's constructor runs before the component is given its object; Attach sets that. The
    // reference stays good as the vector grows, since only the owning pointer moves.
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& c = *owned;
        Attach(std::move(owned));
        return c;
    }

    // The first match in the order of attaching, or null.
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsExpired()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsExpired()) found.push_back(t);
        return found;
    }
    // Depth first, this object included; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        // An inactive object ends the search of its whole branch. A destroyed one does so even
        // when inactive objects are asked for.
        if (_destroyed || (!includeInactive && !IsActiveInHierarchy())) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : _transform.Children())
            if (auto* t = child->GetObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then up the parents.
    template <class T>
    T* GetComponentInParent() {
        // Inactive parents are searched too.
        for (Transform* t = &_transform; t; t = t->Parent())
            if (auto* c = t->GetObject().GetComponent<T>()) return c;
        return nullptr;
    }

    // In order of attaching; rosters use the index here to order components of one object.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class World;
    // Appends to the caller's vector, so the recursion fills a single list, parents before their
    // children.
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) {
        if (_destroyed || (!includeInactive && !IsActiveInHierarchy())) return;
        for (auto* t : GetComponents<T>()) found.push_back(t);
        for (Transform* child : _transform.Children()) child->GetObject().CollectInChildren(found, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);
    void Expire() { Trackable::Expire(); }

    World& _world;
    // A pointer, unlike _world, because the object can be moved to another scene.
    Scene* _scene;
    int _instanceId;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _destroyed = false;
};

}  // namespace engine

namespace engine {
// Defined down here because it needs the complete SceneObject.
template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}
}  // namespace engine
