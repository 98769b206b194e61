#pragma once

namespace engine {
class SceneObject;
}
namespace UI::InGame {
class InGameUIManager;
}

namespace content {

// The level's end screens, a card-table panel over the dimmed table for each group's win and
// fail (group 1's with the customer of the player's room), and the questions that lose the
// level: the restart confirmation, leaving for the room screen and leaving for the tutorial.
class InGameEndScreens {
public:
    static constexpr const char* WinTitle = "LEVEL COMPLETE";
    static constexpr const char* FailTitle = "LEVEL FAILED";
    static constexpr const char* RestartTitle = "RESTART LEVEL?";
    static constexpr const char* RestartText = "This level will count as lost.";
    static constexpr const char* HowToPlayTitle = "LEAVE FOR THE LESSONS?";
    static constexpr const char* LeaveLevelTitle = "LEAVE THE LEVEL?";

    // Builds them hidden on the canvas and hands them to the manager.
    static void Build(engine::SceneObject& canvas, UI::InGame::InGameUIManager& manager);
    // The question asked when "How to play" is chosen over a level, built hidden.
    static engine::SceneObject& HowToPlayWarning(engine::SceneObject& canvas);
};

}  // namespace content
