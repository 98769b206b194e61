/*
 * Keeps a switch button's picture in step with its setting: subclasses supply the state and the
 * flip, and the picture is chosen again on activation and after a click.
 */
#include "game/ui/mainmenu/buttons/SettingToggleBut.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/UIImage.h"

namespace UI::MainMenu::Buttons {

void SettingToggleBut::OnCreate() {
    GameButton::OnCreate();
    _image = GetComponent<engine::UIImage>();
    if (!_image) engine::Log::Warning("The switch button \"" + GetObject().Name + "\" has no picture to show its state");
}

void SettingToggleBut::OnActivate() { SetSprite(); }

void SettingToggleBut::OnClick() {
    // The flip comes first, since SetSprite reads the new state back through IsOn.
    Toggle();
    SetSprite();
}

void SettingToggleBut::SetSprite() {
    if (engine::UIImage* image = _image.Get()) image->Sprite = IsOn() ? OnSprite : OffSprite;
}

}  // namespace UI::MainMenu::Buttons
