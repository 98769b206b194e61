#pragma once
#include "engine/core/Channel.h"
#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

// Makes its UI object clickable: a press on one of its raycast-target graphics (or its
// children's) and a release over the same button raise OnClick. While held it looks pressed:
// a little darker and smaller. A button that is not interactable still catches the pointer but
// does not click, and looks dimmed.
class UIButton : public Component {
public:
    Channel<> OnClick;
    bool Interactable = true;
    float PressedScale = 0.95f;
    engine::Color PressedTint{0.8f, 0.8f, 0.8f, 1.0f};
    engine::Color DisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    bool IsPressed() const { return _pressed; }

protected:
    void OnDeactivate() override { _pressed = false; }

private:
    friend class CanvasInput;
    bool _pressed = false;
};

}  // namespace engine
