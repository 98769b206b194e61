#pragma once
#include <functional>
#include <type_traits>

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens a value read and written through a getter and a setter: a position, a scale, a
// rectangle's size, a material float, a colour. It dies with its target.
template <class T>
class ValueTween : public Tween {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                      std::is_same_v<T, glm::vec4>,
                  "a value tween moves a float or a glm vector");

public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(const Trackable& target, Getter getter, Setter setter, const T& endValue, float duration)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _from(endValue), _to(endValue) {
        LinkTarget(target);
    }

protected:
    void OnBegin() override { _from = _getter(); }
    // glm::mix gives the end values exactly at 0 and 1.
    void OnUpdate(float t) override { _setter(glm::mix(_from, _to, t)); }

private:
    Getter _getter;
    Setter _setter;
    T _from;
    T _to;
};

}  // namespace engine
