#pragma once
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace content {

// Ends a run of the game that only tries one level (the editor's "Play"): when the player leaves
// the level (continue or back, or try again after a loss), the game closes and the editor is back.
class TryoutEnd : public engine::Component {
public:
    static void Install(engine::World& world);

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnLeaveLevel();
};

}  // namespace content
