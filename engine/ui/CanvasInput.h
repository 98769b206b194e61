#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

class UIButton;
class UIGraphic;
class World;

// Gives the pointer to the screen canvases first. A press on a raycast target is taken by the
// canvas (the event is marked consumed, so the world's pointer dispatcher, ticked after this,
// ignores it), and so are that press's drag and release; a press elsewhere belongs to the world
// until its release. Buttons click when released over the button that was pressed.
class CanvasInput : public System {
public:
    // The world's canvas input, added when the world has none yet; add it before the world's
    // pointer dispatcher so it sees every event first.
    static CanvasInput& Of(World& world);

    FramePhase Phase() const override { return FramePhase::Input; }
    void Tick(World& world, float deltaTime) override;

    // The topmost raycast target under a screen point, or null.
    static UIGraphic* HitTest(World& world, glm::vec2 pixels);

private:
    static UIButton* ButtonAt(World& world, glm::vec2 pixels);

    bool _captured = false;
    Ref<UIButton> _pressed;
};

}  // namespace engine
