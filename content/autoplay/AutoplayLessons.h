#pragma once
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class World;
}

namespace content {

class AutoplayHands;

// Plays the tutorial scene as a player follows it: it watches the finger's drag and makes the
// same drag, and where no finger shows it merges the one card that may move onto its equal in
// hand. It ends when the level scene has loaded.
class AutoplayLessons {
public:
    // Two passes of the finger: long enough to see where a drag starts and ends, and for a
    // deck card to turn up.
    static constexpr float WatchSeconds = 2.2f;
    static constexpr float SettleSeconds = 0.5f;
    static constexpr float MaxSeconds = 180.0f;

    AutoplayLessons(engine::World& world, AutoplayHands& hands, std::function<void()> frame);

    // The moves it made, or nothing when the tutorial did not end in time.
    std::optional<int> Play();

private:
    using Drag = std::pair<glm::vec3, glm::vec3>;
    // The drag the finger shows, read from its path over WatchSeconds.
    std::optional<Drag> WatchFinger();
    std::optional<Drag> FreeMerge() const;
    void Run(float seconds);
    bool InLevel() const;

    engine::World& _world;
    AutoplayHands& _hands;
    std::function<void()> _frame;
};

}  // namespace content
