#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIText.h"

namespace UI::MainMenu::Texts {

// The room screen's "LVL 12" label: the number of the level the play button leads to.
class MainMenuNextLevelTmp : public engine::Component {
public:
    static constexpr const char* LvlText = "LVL ";

    // "LVL " and the player's levels-played count.
    void SetLevelText();

protected:
    // Takes the label on its own object and writes the level once.
    void OnCreate() override;
    // Rewrites the level whenever the player file is read while the label is shown.
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnPlayerLoaded();

    engine::Ref<engine::UIText> _levelText;
};

}  // namespace UI::MainMenu::Texts
