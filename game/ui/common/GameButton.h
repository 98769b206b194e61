#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIButton.h"

namespace UI {

// Base of the game's buttons: takes the engine button of its object when created and answers
// each of its clicks.
class GameButton : public engine::Component {
protected:
    void OnCreate() override {
        _button = GetComponent<engine::UIButton>();
        if (_button) _button->OnClick.AddListener(this, &GameButton::HandleClick);
    }
    virtual void OnClick() = 0;
    engine::UIButton* Button() const { return _button.Get(); }

private:
    void HandleClick() { OnClick(); }
    engine::Ref<engine::UIButton> _button;
};

}  // namespace UI
