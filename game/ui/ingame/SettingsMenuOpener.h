#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace UI::InGame {

// The level's answer to its top bar's settings button: shows the settings panel over the table.
// Its "How to play" closes the panel and asks first, since leaving loses the level.
class SettingsMenuOpener : public engine::Component {
public:
    // --- set in the scene
    engine::Ref<engine::SceneObject> SettingsMenu;
    engine::Ref<engine::SceneObject> HowToPlayWarning;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnClickSettingsButton();
    void OnClickHowToPlayButton();
};

}  // namespace UI::InGame
