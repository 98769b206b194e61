#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "game/ui/common/GameButton.h"

namespace engine {
class UIImage;
}

namespace UI::MainMenu::Buttons {

// A button of the settings panel that flips one of the player's switches and shows its state:
// OnSprite while the switch is on, OffSprite while it is off.
class SettingToggleBut : public UI::GameButton {
public:
    engine::Sprite OnSprite;
    engine::Sprite OffSprite;

    void SetSprite();

protected:
    // Takes its button and picture.
    void OnCreate() override;
    // Each time the panel opens, so it always shows the switch as it is now.
    void OnActivate() override;
    void OnClick() override;

    virtual bool IsOn() const = 0;
    virtual void Toggle() = 0;

private:
    engine::Ref<engine::UIImage> _image;
};

}  // namespace UI::MainMenu::Buttons
