#pragma once

namespace engine {
class SceneObject;
}

namespace content {

// The settings panel, the same on the room screens and over a level: the sound, music,
// vibration and idle hint switches, a "How to play" row that leads to the tutorial, a row that
// leads to the statistics panel (built beside it), the list of keys and a close button. Rows
// stack from the top, so a new one is one more line in the list.
class SettingsPanel {
public:
    static constexpr const char* Name = "SettingsMenu";

    // Adds the hidden panel to the canvas and returns its root.
    static engine::SceneObject& Build(engine::SceneObject& canvas);
};

}  // namespace content
