/*
 * Raises the select event with the button's slot, which tells listeners what to open.
 */
#include "game/ui/mainmenu/buttons/ItemSelectButton.h"

#include "game/core/events/MainMenuUIEvents.h"

namespace UI::MainMenu::Buttons {

void ItemSelectButton::OnClick() { Events::MainMenuUIEvents::OnClickSelectItemButton.Invoke(RelatedItemUpgradeManager()); }

}  // namespace UI::MainMenu::Buttons
