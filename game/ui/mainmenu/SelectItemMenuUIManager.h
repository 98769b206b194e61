#pragma once
#include "game/ui/mainmenu/ItemMenu.h"

namespace UI::MainMenu {

// The select menu of a finished item slot: the variants of its current level, each previewed in
// the room when chosen; accept keeps the chosen one. Accept cannot be pressed before a choice.
class SelectItemMenuUIManager : public ItemMenu {
public:
    // --- set in the scene
    engine::Ref<engine::SceneObject> SelectAcceptButton;
    engine::Ref<engine::SceneObject> SelectUICloseButton;

    // Previews the variant of the current level and lets accept be pressed.
    void SelectItem(int itemIndexInLevel) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

    engine::SceneObject* AcceptButton() const override { return SelectAcceptButton.Get(); }
    engine::SceneObject* CloseButton() const override { return SelectUICloseButton.Get(); }
    Items::Item* IconItemAt(int index) const override;

private:
    void OnClickSelectItemButton(Items::ItemUpgradeManager* slot);
    void OnClickSelectAcceptButton();
    void OnClickSelectUICloseButton();
    void SetAcceptClickable(bool clickable);
};

}  // namespace UI::MainMenu
