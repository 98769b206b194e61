#pragma once
#include "game/ui/mainmenu/ItemMenu.h"

namespace UI::MainMenu {

// The buy menu of an item slot: the variants of the level to be bought, each previewed in the
// room when chosen; accept buys the chosen one if the player has the gold.
class BuyMenuUIManager : public ItemMenu {
public:
    // --- set in the scene
    engine::Ref<engine::SceneObject> BuyAcceptButton;
    engine::Ref<engine::SceneObject> BuyUICloseButton;

    bool IsAnyItemSelected() const { return _isAnyItemSelected; }
    // Previews the variant of the level to be bought.
    void SelectItem(int itemIndexInLevel) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

    engine::SceneObject* AcceptButton() const override { return BuyAcceptButton.Get(); }
    engine::SceneObject* CloseButton() const override { return BuyUICloseButton.Get(); }
    // The icons show the level being bought, the same variants the preview and the purchase take.
    Items::Item* IconItemAt(int index) const override;

private:
    void OnClickUpgradeItemButton(Items::ItemUpgradeManager* slot);
    void OnClickBuyAcceptButton();
    void OnClickBuyUICloseButton();

    bool _isAnyItemSelected = false;
};

}  // namespace UI::MainMenu
