#include "game/ui/mainmenu/buttons/StatisticsBut.h"

#include "engine/core/SceneObject.h"
#include "game/ui/ingame/ClosablePanel.h"

namespace UI::MainMenu::Buttons {

void StatisticsBut::OnClick() {
    // The settings close first: a panel over the level lets the table go when it closes, and the
    // statistics panel then holds it again.
    if (auto* settings = GetObject().GetComponentInParent<UI::InGame::ClosablePanel>()) settings->Close();
    if (engine::SceneObject* statistics = StatisticsMenu.Get()) statistics->SetActive(true);
}

}  // namespace UI::MainMenu::Buttons
