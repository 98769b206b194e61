#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// An ordered list of listeners invoked synchronously in the order they were added.
// A listener is (owner, handler): a destroyed owner is skipped, and a change of the
// list during an invocation only takes effect from the next invocation.
template <class... Args>
class Channel {
public:
    using Handler = std::function<void(Args...)>;
    using Key = std::array<unsigned char, 16>;

    template <class C>
    void AddListener(C* owner, void (C::*method)(Args...)) {
        Add(owner, KeyOf(method), [owner, method](Args... args) { (owner->*method)(args...); });
    }
    template <class C>
    void RemoveListener(C* owner, void (C::*method)(Args...)) {
        Remove(owner, KeyOf(method));
    }

    // A listener with an explicit identity; owner may be null for a listener that never dies.
    void Add(const Trackable* owner, const Key& key, Handler handler) {
        auto next = std::make_shared<std::vector<Listener>>(*_listeners);
        Listener listener{owner, owner ? std::weak_ptr<Anchor>(owner->GetAnchor()) : std::weak_ptr<Anchor>(), owner == nullptr, key,
                          std::move(handler)};
        next->push_back(std::move(listener));
        _listeners = std::move(next);
    }
    void Remove(const Trackable* owner, const Key& key) {
        auto next = std::make_shared<std::vector<Listener>>();
        for (const auto& l : *_listeners) {
            bool dead = !l.Unowned && l.Owner.expired();
            if (dead || (l.OwnerPtr == owner && l.HandlerKey == key)) continue;
            next->push_back(l);
        }
        _listeners = std::move(next);
    }
    // Removes every listener of one owner.
    void RemoveOwner(const Trackable* owner) {
        auto next = std::make_shared<std::vector<Listener>>();
        for (const auto& l : *_listeners)
            if (l.OwnerPtr != owner) next->push_back(l);
        _listeners = std::move(next);
    }

    void Invoke(Args... args) const {
        auto snapshot = _listeners;  // the listeners this invocation started with
        for (const auto& l : *snapshot) {
            if (!l.Unowned && l.Owner.expired()) continue;
            l.Call(args...);
        }
    }

    size_t ListenerCount() const { return _listeners->size(); }

    template <class M>
    static Key KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(Key), "member pointer too large for a listener key");
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

private:
    struct Listener {
        const Trackable* OwnerPtr;
        std::weak_ptr<Anchor> Owner;
        bool Unowned;
        Key HandlerKey;
        Handler Call;
    };
    std::shared_ptr<std::vector<Listener>> _listeners = std::make_shared<std::vector<Listener>>();
};

}  // namespace engine
