#pragma once
#include <memory>

namespace engine {

// Liveness token shared between a scene thing and every weak handle to it.
struct Anchor {};

// Base of everything a Ref can point at: scene objects and components.
class Trackable {
public:
    Trackable() : _anchor(std::make_shared<Anchor>()) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() = default;

    const std::shared_ptr<Anchor>& GetAnchor() const { return _anchor; }
    bool IsExpired() const { return _anchor == nullptr; }

protected:
    // Turns every handle to this thing null at once.
    void Expire() { _anchor.reset(); }

private:
    std::shared_ptr<Anchor> _anchor;
};

// Weak handle that reads null from the moment its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target && target->GetAnchor()) _anchor = target->GetAnchor();
        else _target = nullptr;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return _anchor.expired() ? nullptr : _target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { _anchor.reset(); _target = nullptr; }

private:
    std::weak_ptr<Anchor> _anchor;
    T* _target = nullptr;
};

}  // namespace engine
