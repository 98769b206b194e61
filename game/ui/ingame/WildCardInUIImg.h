#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIImage.h"

namespace UI::InGame {

// The small wild card that flies from the streak slider to the wild card slot.
class WildCardInUIImg : public engine::Component {
protected:
    // Shows the wild card's face of the active catalogue.
    void OnCreate() override;

private:
    engine::Ref<engine::UIImage> _myImage;
};

}  // namespace UI::InGame
