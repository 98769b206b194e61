/*
 * Queues callbacks in a system of the current world, each stamped with the frame it was posted in,
 * and runs them from a later frame's tick.
 */
#include "services/DeferredCalls.h"

#include <memory>
#include <utility>

#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace Services {

void DeferredCalls::Post(std::function<void()> call) {
    if (!engine::World::HasCurrent()) {
        engine::Log::Error("A service answer was dropped: there is no running world to deliver it");
        return;
    }
    engine::World& world = engine::World::Current();
    auto* calls = world.GetSystem<DeferredCalls>();
    if (!calls) calls = &world.AddSystem(std::make_unique<DeferredCalls>());
    calls->_calls.push_back({world.FrameCount(), std::move(call)});
}

void DeferredCalls::Tick(engine::World& world, float) {
    // A call may post further calls; those wait for the next frame.
    std::vector<Call> due;
    std::vector<Call> later;
    // A call posted in frame 10 waits while the count is 10 and runs at 11; posting order is kept.
    for (auto& call : _calls) (call.PostedInFrame < world.FrameCount() ? due : later).push_back(std::move(call));
    // Settled before the runs, since a call that posts appends to _calls.
    _calls = std::move(later);
    for (auto& call : due) call.Run();
}

}  // namespace Services
