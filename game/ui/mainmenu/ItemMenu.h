#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class UIButton;
class UIImage;
}  // namespace engine
namespace Items {
class Item;
class ItemUpgradeManager;
}  // namespace Items

namespace UI::MainMenu {

class ItemIconPainter;

// What the buy menu and the select menu share: a row of variant icons with a choice button each,
// an accept and a close button, shown together for one item slot. The menu stays active while
// closed, so it hears its channels; only its pieces come and go.
class ItemMenu : public engine::Component {
public:
    // --- set in the scene
    std::vector<engine::Ref<engine::SceneObject>> SelectItemButtons;  // shown and hidden with the menu
    std::vector<engine::Ref<engine::UIImage>> ItemIcons;              // icon i shows variant i
    std::vector<engine::Ref<engine::UIButton>> SelectButtons;         // button i chooses variant i
    std::vector<engine::Ref<engine::SceneObject>> ChosenMarks;        // mark i shows that variant i is chosen
    engine::Ref<ItemIconPainter> IconPainter;                          // pictures the variants for the icons

    void SetUIActive(bool isActivate);
    // Shows the menu for the slot it was opened for, each icon with its variant's picture.
    void ActivateButtons();

    // The slot the menu is open for; null while it is closed.
    Items::ItemUpgradeManager* RelatedUpgradeManager() const { return _relatedUpgradeManager.Get(); }
    int SelectedItemIndex() const { return _selectedItemIndex; }
    bool IsOpen() const { return RelatedUpgradeManager() != nullptr; }

    virtual void SelectItem(int itemIndexInLevel) = 0;

protected:
    // The accept and close buttons' objects.
    virtual engine::SceneObject* AcceptButton() const = 0;
    virtual engine::SceneObject* CloseButton() const = 0;
    // The variant that choice i stands for, if the slot has one there.
    virtual Items::Item* IconItemAt(int index) const = 0;

    // Marks the chosen variant's button, or none.
    void MarkChoice(int index);
    // Remembers the slot, with the first variant as the choice, and shows the menu.
    void Open(Items::ItemUpgradeManager* slot);
    // Back to the model shown before any preview, then the menu goes.
    void CloseAndRestore();
    // The menu goes and forgets its slot, so a late press of its buttons does nothing.
    void Close();

    engine::Ref<Items::ItemUpgradeManager> _relatedUpgradeManager;
    int _selectedItemIndex = 0;

private:
    void BindChoices();
    bool _choicesBound = false;
};

}  // namespace UI::MainMenu
