/*
 * Turns a press into Close on the nearest panel above the button; with no such panel it only logs
 * a warning.
 */
#include "game/ui/ingame/buttons/PanelCloseBut.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "game/ui/ingame/ClosablePanel.h"

namespace UI::InGame::Buttons {

void PanelCloseBut::OnClick() {
    if (ClosablePanel* panel = GetObject().GetComponentInParent<ClosablePanel>()) panel->Close();
    else engine::Log::Warning("The close button \"" + GetObject().Name + "\" lies on no panel it could close");
}

}  // namespace UI::InGame::Buttons
