#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UIRect;
}

namespace UI {

// Shrinks what lies below it, about its centre, so that a panel taller or wider than the screen
// (a long panel in a landscape window) still shows whole; it never grows anything.
class FitInCanvas : public engine::Component {
public:
    // Reference units kept free round the panel.
    static constexpr float Margin = 40.0f;

    // --- set in the scene
    engine::Ref<engine::UIRect> Content;

protected:
    // Each time it is shown, for the screen as it is then.
    void OnActivate() override;
};

}  // namespace UI
