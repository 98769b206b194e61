#pragma once
#include <functional>
#include <vector>

#include "engine/core/System.h"

namespace Services {

// Runs calls on the next frame of the current world: how the services answer "later" without
// any UI. The system adds itself to the world on first use and keeps the window awake while
// calls wait.
class DeferredCalls : public engine::System {
public:
    // Runs the call at the start of the frame after the current one.
    static void Post(std::function<void()> call);

    engine::FramePhase Phase() const override { return engine::FramePhase::Input; }
    void Tick(engine::World& world, float deltaTime) override;
    bool IsBusy() const override { return !_calls.empty(); }

private:
    struct Call {
        long PostedInFrame;
        std::function<void()> Run;
    };
    std::vector<Call> _calls;
};

}  // namespace Services
