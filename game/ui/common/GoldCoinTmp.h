#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIText.h"

namespace UI::InGame::Texts {

// A gold counter label, on the level screen and the room screen alike: the player's gold in
// plain decimal, kept in step with every change while it is shown.
class GoldCoinTmp : public engine::Component {
protected:
    // Takes the label on its own object.
    void OnCreate() override;
    // Shows the gold as it is now, then follows every change until it is hidden.
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnPlayerGoldSet(int gold);

    engine::Ref<engine::UIText> _goldText;
};

}  // namespace UI::InGame::Texts
