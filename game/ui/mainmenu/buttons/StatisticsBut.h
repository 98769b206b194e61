#pragma once
#include "engine/core/Ref.h"
#include "game/ui/common/GameButton.h"

namespace engine {
class SceneObject;
}

namespace UI::MainMenu::Buttons {

// The settings panel's way to the statistics: the settings give way to the statistics panel.
class StatisticsBut : public UI::GameButton {
public:
    // --- set in the scene
    engine::Ref<engine::SceneObject> StatisticsMenu;

protected:
    void OnClick() override;
};

}  // namespace UI::MainMenu::Buttons
