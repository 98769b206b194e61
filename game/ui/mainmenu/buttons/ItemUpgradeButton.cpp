#include "game/ui/mainmenu/buttons/ItemUpgradeButton.h"

#include "game/core/events/MainMenuUIEvents.h"

namespace UI::MainMenu::Buttons {

void ItemUpgradeButton::OnClick() { Events::MainMenuUIEvents::OnClickUpgradeItemButton.Invoke(RelatedItemUpgradeManager()); }

}  // namespace UI::MainMenu::Buttons
