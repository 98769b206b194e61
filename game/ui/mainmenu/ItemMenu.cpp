/*
 * Shows and hides the shared pieces of an item menu and fills its icons for one slot. Open stores
 * the slot, then ActivateButtons asks IconItemAt for each place's variant, has it painted and
 * shows its picture. Close clears the slot, which is what marks the menu as closed.
 */
#include "game/ui/mainmenu/ItemMenu.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "game/meta/Item.h"
#include "game/meta/ItemUpgradeManager.h"
#include "game/ui/mainmenu/ItemIconPainter.h"

namespace UI::MainMenu {

void ItemMenu::SetUIActive(bool isActivate) {
    for (auto& object : SelectItemButtons)
        if (engine::SceneObject* o = object.Get()) o->SetActive(isActivate);
    if (engine::SceneObject* accept = AcceptButton()) accept->SetActive(isActivate);
    if (engine::SceneObject* close = CloseButton()) close->SetActive(isActivate);
}

void ItemMenu::BindChoices() {
    // Binding happens once, at the first showing; repeating it at each opening would add the
    // listeners again.
    if (_choicesBound) return;
    _choicesBound = true;
    for (size_t i = 0; i < SelectButtons.size(); ++i)
        if (engine::UIButton* button = SelectButtons[i].Get())
            button->OnClick.Add(this, {static_cast<unsigned char>(i)}, [this, i] { SelectItem(static_cast<int>(i)); });
}

void ItemMenu::ActivateButtons() {
    // Must precede the loop, which hides single buttons that this call may have shown.
    SetUIActive(true);
    BindChoices();
    for (size_t i = 0; i < ItemIcons.size(); ++i) {
        Items::Item* item = IconItemAt(static_cast<int>(i));
        // Painting comes before the sprite is read, as it may replace the variant's picture.
        if (ItemIconPainter* painter = IconPainter.Get(); painter && item) painter->Paint(*item);
        if (engine::UIImage* icon = ItemIcons[i].Get(); icon && item) icon->Sprite = item->GetUpgradeButtonSprite();
        // A level with fewer variants than the menu has places leaves the rest out.
        if (i < SelectButtons.size())
            if (engine::UIButton* button = SelectButtons[i].Get()) button->GetObject().SetActive(item != nullptr);
    }
}

void ItemMenu::MarkChoice(int index) {
    for (size_t i = 0; i < ChosenMarks.size(); ++i)
        if (engine::SceneObject* mark = ChosenMarks[i].Get()) mark->SetActive(static_cast<int>(i) == index);
}

void ItemMenu::Open(Items::ItemUpgradeManager* slot) {
    // Set before ActivateButtons, since the icons are looked up through this slot.
    _relatedUpgradeManager = slot;
    _selectedItemIndex = 0;
    ActivateButtons();
    // No mark has index -1, so all are switched off.
    MarkChoice(-1);
}

void ItemMenu::CloseAndRestore() {
    // The slot must be used before Close forgets it.
    if (Items::ItemUpgradeManager* slot = RelatedUpgradeManager()) slot->ReturnToCurrentItem();
    Close();
}

void ItemMenu::Close() {
    SetUIActive(false);
    _relatedUpgradeManager.Reset();
}

}  // namespace UI::MainMenu
