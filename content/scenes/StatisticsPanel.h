#pragma once

namespace engine {
class SceneObject;
}

namespace content {

// The statistics panel, opened from the settings panel on the room screens and over a level:
// one line a count, its name on the left and its value on the right, and a close button.
class StatisticsPanel {
public:
    static constexpr const char* Name = "StatisticsMenu";

    // Adds the hidden panel to the canvas and returns its root.
    static engine::SceneObject& Build(engine::SceneObject& canvas);
};

}  // namespace content
