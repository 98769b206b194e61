#pragma once
#include <string>

namespace engine {
class SceneObject;
}

namespace content {

// A customer speaking: the round portrait low on the left and a bubble beside it whose tail
// points at the portrait. It covers the whole screen without dimming it, so a press anywhere
// moves the speech on and never reaches a button below.
class SpeechBubble {
public:
    // Adds the bubble, hidden, to the canvas and returns it.
    static engine::SceneObject& Build(engine::SceneObject& canvas, const std::string& name, const std::string& text, int room);
};

}  // namespace content
