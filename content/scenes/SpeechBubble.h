#pragma once
#include <string>

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace content {

// A customer speaking: the round portrait low on the left and a bubble beside it whose tail
// points at the portrait. It covers the whole screen without dimming it, so a press anywhere
// moves the speech on and never reaches a button below.
class SpeechBubble {
public:
    // Makes the bubble, hidden, under the parent (a canvas) or, for a template, on its own.
    static engine::SceneObject& Build(engine::World& world, engine::SceneObject* parent, const std::string& name,
                                      const std::string& text, int room);
};

}  // namespace content
