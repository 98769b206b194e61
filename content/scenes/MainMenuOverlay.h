#pragma once

namespace engine {
class World;
}

namespace content {

// The room screen's overlay canvas, over the room (or the plain wallpaper): gold, the next
// level, play and settings, and with the rooms the change-items button, the customer's speeches
// and the not-enough-gold and room-complete panels; the settings panel on both.
class MainMenuOverlay {
public:
    static constexpr const char* CanvasName = "MainMenuCanvas";
    static constexpr const char* SofaCompleteText = "What a lovely new sofa! Thank you, it is just what this parlour needed.";

    static void Build(engine::World& world, bool withRooms);
};

}  // namespace content
