#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/core/World.h"

namespace engine {

// Tells the components that frame the screen (cameras) when the screen has changed size, a
// resized window or a switch to full screen and back, so the view always matches the window.
// Each kind of component has its own; it holds weak handles only, so it costs nothing once they
// are gone. T needs `void FitToScreen()` and `IsActiveAndEnabled()`.
template <class T>
class ScreenFitting : public System {
public:
    static ScreenFitting& Of(World& world) {
        if (auto* system = world.GetSystem<ScreenFitting>()) return *system;
        return world.AddSystem(std::make_unique<ScreenFitting>(world.GetScreen()));
    }
    explicit ScreenFitting(const Screen& screen) : _screen(screen), _fitted(screen) {}

    void Watch(T& fitter) {
        if (std::none_of(_watched.begin(), _watched.end(), [&](const Ref<T>& f) { return f == &fitter; }))
            _watched.emplace_back(&fitter);
    }
    FramePhase Phase() const override { return FramePhase::Late; }
    // Busy while the screen has a size not yet fitted, so an idle loop takes a frame for it.
    bool IsBusy() const override { return !Fitted(_screen) && !_watched.empty(); }
    void Tick(World& world, float) override {
        std::erase_if(_watched, [](const Ref<T>& f) { return !f; });
        if (Fitted(world.GetScreen())) return;
        _fitted = world.GetScreen();
        // A fit may make or destroy objects; the list is walked by index and checked each time.
        for (size_t i = 0; i < _watched.size(); ++i)
            if (T* fitter = _watched[i].Get(); fitter && fitter->IsActiveAndEnabled()) fitter->FitToScreen();
    }

private:
    bool Fitted(const Screen& screen) const { return screen.Width == _fitted.Width && screen.Height == _fitted.Height; }

    const Screen& _screen;  // the world's, which outlives its systems
    Screen _fitted;
    std::vector<Ref<T>> _watched;
};

}  // namespace engine
