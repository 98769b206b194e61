#pragma once
#include "engine/core/Component.h"

namespace UI::MainMenu {

// Starts the room screen's music when the screen opens (the level has its own piece).
class RoomScreenMusic : public engine::Component {
protected:
    void OnStart() override;
};

}  // namespace UI::MainMenu
