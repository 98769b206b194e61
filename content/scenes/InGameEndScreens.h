#pragma once

namespace engine {
class SceneObject;
}
namespace UI::InGame {
class InGameUIManager;
}

namespace content {

// The level's end screens, a card-table panel over the dimmed table for each group's win and
// fail, and the restart confirmation.
class InGameEndScreens {
public:
    static constexpr const char* WinTitle = "LEVEL COMPLETE";
    static constexpr const char* FailTitle = "LEVEL FAILED";
    static constexpr const char* RestartTitle = "RESTART LEVEL?";
    static constexpr const char* RestartText = "This level will count as lost.";

    // Builds them hidden on the canvas and hands them to the manager.
    static void Build(engine::SceneObject& canvas, UI::InGame::InGameUIManager& manager);
};

}  // namespace content
