#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

// A weak, copyable handle to a tween or sequence; it reads inactive once the tween has ended,
// was killed or lost its target, and every call on it is then harmless.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tween& tween) : _tween(&tween) {}

    bool IsActive() const { return _tween && _tween->IsActive(); }
    void Kill() {
        if (IsActive()) _tween->Kill();
    }
    void Complete() {
        if (IsActive()) _tween->Complete();
    }

private:
    Ref<Tween> _tween;
};

}  // namespace engine
