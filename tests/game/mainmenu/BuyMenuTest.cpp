/*
 * Buys, previews and switches furniture through the main menu's buttons and checks gold, levels,
 * shown variants and the saved file. A purchase follows one path: click the slot's buy button,
 * wait for the sheet, choose a variant, which previews it at once, then accept or close. Slot
 * finds an item's upgrade manager in the room, and through it the tests reach its buttons and
 * costs. ShownVariant reads what is drawn while GetCurrentItemID tells what is owned, so the two
 * differ during a preview.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/MainMenuEvents.h"
#include "game/core/events/MainMenuUIEvents.h"
#include "game/mainmenu/MainMenuFixture.h"
#include "game/meta/Item.h"
#include "game/meta/ItemUpgradeManager.h"
#include "game/meta/RoomManager.h"
#include "engine/render/MeshRenderer.h"
#include "game/ui/mainmenu/BuyMenuUIManager.h"
#include "game/ui/mainmenu/SelectItemMenuUIManager.h"
#include "game/ui/mainmenu/buttons/ItemSelectButton.h"
#include "game/ui/mainmenu/buttons/ItemUpgradeButton.h"

namespace main_menu_test {
namespace {

using Core::Events::CoreEvents;
using Items::ItemUpgradeManager;

// Room 1 as its file has it: the sofa (slot 1, two levels) and the rug (slot 2, one level) are
// the first step; the ceiling lamp (slot 9) is the last. Prices are read from the slots.
constexpr int Sofa = 1;
constexpr int Rug = 2;

class BuyMenuTest : public MainMenuFixture {
protected:
    ItemUpgradeManager& Slot(int itemTypeID) const {
        for (const auto& slot : Core::MainMenu::RoomManager::Instance->GetItemsInRoom())
            if (slot->GetID() == itemTypeID) return *slot;
        // A missing slot is recorded as a failure, but the function must still return a reference,
        // so the room's first item is used and the test runs on.
        ADD_FAILURE() << "no slot " << itemTypeID;
        return *Core::MainMenu::RoomManager::Instance->GetItemsInRoom().front();
    }
    engine::SceneObject* BuyButtonOf(int itemTypeID) const { return Slot(itemTypeID).MyUpgradeButton.Get(); }
    std::string PriceOn(int itemTypeID) const {
        return BuyButtonOf(itemTypeID)->GetComponent<UI::MainMenu::Buttons::ItemUpgradeButton>()->UpgradeCostTmp->Text;
    }
    UI::MainMenu::BuyMenuUIManager& BuyMenu() const { return *world->FindObjectOfType<UI::MainMenu::BuyMenuUIManager>(); }
    UI::MainMenu::SelectItemMenuUIManager& SelectMenu() const {
        return *world->FindObjectOfType<UI::MainMenu::SelectItemMenuUIManager>();
    }
    void OpenBuyMenu(int itemTypeID) {
        Click(BuyButtonOf(itemTypeID));
        Run(0.3f);  // the sheet has slid in
    }
    // The index counts the menu's buttons from 0: for the rug, 1 chooses variant 22 and 2 chooses
    // 23.
    void Choose(UI::MainMenu::ItemMenu& menu, int index) { Click(&menu.SelectButtons.at(static_cast<size_t>(index))->GetObject()); }
    // The variant shown in the slot: its ItemID, 0 when none is.
    static int ShownVariant(const ItemUpgradeManager& slot) {
        // A variant counts as shown as soon as one of its mesh renderers is enabled. The search
        // goes level by level and returns the first hit, so it would not report a second variant
        // shown at the same time.
        for (const auto& level : slot.ItemIDsPerLevel)
            for (const auto& item : level.ItemsThisLevel)
                for (auto* renderer : item->GetObject().GetComponentsInChildren<engine::MeshRenderer>(true))
                    if (renderer->IsEnabled()) return item->GetItemID();
        return 0;
    }
    // Reads the file afresh on each call. If it is missing or empty, the parser throws and the
    // test fails.
    nlohmann::json SavedPlayer() const {
        std::ifstream in(data / "Player.sav");
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str());
    }
};

TEST_F(BuyMenuTest, APurchaseThroughTheMenuChargesOnceShowsTheChosenVariantAndIsSaved) {
    Player player;
    player.Gold = 1000;
    Start(1, player);
    // A reference, so it keeps following the events raised later; a copy would stay at its first
    // value.
    int& upgrades = Count(Core::MainMenu::Events::MainMenuEvents::OnItemUpgraded);
    // Read before buying, because the purchase raises the level to which this cost belongs.
    const int price = Slot(Rug).GetCurrentUpgradeCost();
    ASSERT_GT(price, 0);
    EXPECT_EQ(PriceOn(Rug), std::to_string(price));  // plain digits

    OpenBuyMenu(Rug);
    EXPECT_FALSE(Shown(BuyButtonOf(Rug)));  // every buy button hides while the menu is open
    Choose(BuyMenu(), 2);
    EXPECT_EQ(ShownVariant(Slot(Rug)), 23);  // the preview, at once
    Click(BuyMenu().BuyAcceptButton.Get());
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(PlayerManager().GetGold(), 1000 - price);
    EXPECT_EQ(Slot(Rug).GetCurrentItemID(), 23);
    EXPECT_FALSE(BuyMenu().IsOpen());
    // A late press of accept and the notice again: nothing more is bought.
    UI::MainMenu::Events::MainMenuUIEvents::OnClickBuyAcceptButton.Invoke();
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(PlayerManager().GetGold(), 1000 - price);
    const nlohmann::json saved = SavedPlayer();
    EXPECT_EQ(saved["Gold"], 1000 - price);
    // The entry may stand anywhere in the list: one with the rug's type, level 1 and variant 23
    // sets the flag.
    bool rugSaved = false;
    for (const auto& item : saved["PlayerItems"][0]["ItemDatas"])
        rugSaved |= item["ItemTypeID"] == Rug && item["CurrentLevel"] == 1 && item["CurrentItemID"] == 23;
    EXPECT_TRUE(rugSaved);
}

TEST_F(BuyMenuTest, AcceptBeforeAChoiceDoesNothingAndTooLittleGoldKeepsTheMenuAndThePreview) {
    Player player;
    player.Gold = 20;  // short of any price
    Start(1, player);
    int& short_ = Count(CoreEvents::OnNotEnoughGold);
    OpenBuyMenu(Rug);
    // With nothing chosen, accept does not even complain about the gold: the menu stays open and
    // the notice count stays 0, although 20 is too little.
    Click(BuyMenu().BuyAcceptButton.Get());
    EXPECT_TRUE(BuyMenu().IsOpen());
    EXPECT_EQ(short_, 0);

    Choose(BuyMenu(), 1);
    Click(BuyMenu().BuyAcceptButton.Get());
    EXPECT_EQ(short_, 1);
    EXPECT_TRUE(Shown(Overlay().NotEnoughGoldUI));
    EXPECT_TRUE(BuyMenu().IsOpen());
    // The preview survives the refused purchase, while the level below is still 0: shown does not
    // mean owned.
    EXPECT_EQ(ShownVariant(Slot(Rug)), 22);
    EXPECT_EQ(PlayerManager().GetGold(), 20);
    EXPECT_EQ(Slot(Rug).GetCurrentLevel(), 0);

    // Closing puts back what stood there and brings the controls back.
    Click("NotEnoughGoldCloseBut");
    Click(BuyMenu().BuyUICloseButton.Get());
    EXPECT_FALSE(BuyMenu().IsOpen());
    // The rug was never bought, so what stood there before is nothing at all.
    EXPECT_EQ(ShownVariant(Slot(Rug)), 0);
    EXPECT_TRUE(Shown(BuyButtonOf(Rug)));
    EXPECT_TRUE(Shown(Overlay().PlayBut));
}

TEST_F(BuyMenuTest, WhileAMenuIsOpenNoBuyButtonOrPlayCanBePressedUnderIt) {
    Start();
    int& opened = Count(UI::MainMenu::Events::MainMenuUIEvents::OnClickUpgradeItemButton);
    int& plays = Count(UI::MainMenu::Events::MainMenuUIEvents::OnClickPlayButton);
    constexpr int Lamp = 3;
    // Both places are read before the menu opens, since the buttons hide with it. Tap then presses
    // the bare screen points, whatever lies there by that time.
    const glm::vec2 lampAt = BuyButtonOf(Lamp)->GetComponent<engine::UIRect>()->ScreenPosition();
    const glm::vec2 playAt = Overlay().PlayBut->GetComponent<engine::UIRect>()->ScreenPosition();
    OpenBuyMenu(Rug);
    Tap(lampAt);
    Tap(playAt);
    // The one opening is OpenBuyMenu's own click on the rug; a tap that got through to the lamp
    // would make it 2.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(plays, 0);
    EXPECT_EQ(BuyMenu().RelatedUpgradeManager(), &Slot(Rug));
}

TEST_F(BuyMenuTest, ASecondLevelIsOfferedAtItsOwnPriceAndPreviewsTheVariantsOfThatLevel) {
    Player player;
    player.Gold = 5000;
    // A save without rooms puts the sofa at level 0, so both of its levels can be bought in turn,
    // and it starts the intro that the taps below get past.
    player.LivingRooms = "[]";
    Start(1, player);
    for (int tap = 0; tap < 3; ++tap) Tap({270.0f, 585.0f});  // through the intro
    OpenBuyMenu(Sofa);
    Choose(BuyMenu(), 0);
    Click(BuyMenu().BuyAcceptButton.Get());
    Tap({270.0f, 585.0f});  // the sofa speech
    ASSERT_TRUE(Shown(BuyButtonOf(Sofa)));
    // One price per level: the first purchase costs prices[0], and the button must then show
    // prices[1]. The gold at the end is 5000 less both.
    const std::vector<int> prices = Slot(Sofa).CostPerLevel;
    ASSERT_EQ(prices.size(), 2u);
    EXPECT_EQ(PriceOn(Sofa), std::to_string(prices[1]));
    OpenBuyMenu(Sofa);
    Choose(BuyMenu(), 1);
    // Index 1 is variant 15 on the sofa's second level, which shows that the menu now offers that
    // level's variants.
    EXPECT_EQ(ShownVariant(Slot(Sofa)), 15);
    Click(BuyMenu().BuyAcceptButton.Get());
    EXPECT_EQ(PlayerManager().GetGold(), 5000 - prices[0] - prices[1]);
    EXPECT_EQ(Slot(Sofa).GetCurrentItemID(), 15);
}

TEST_F(BuyMenuTest, TheSelectMenuSwitchesAFinishedItemWithoutGoldAndAcceptWaitsForAChoice) {
    Start();  // the sofa stands at its top level with variant 14
    int& selected = Count(Core::MainMenu::Events::MainMenuEvents::OnItemSelected);
    Click(Overlay().ChangeItemsBut.Get());
    Frame();
    engine::SceneObject* select = Slot(Sofa).MySelectButton.Get();
    ASSERT_TRUE(Shown(select));
    Click(select);
    Run(0.3f);
    ASSERT_TRUE(SelectMenu().IsOpen());
    EXPECT_FALSE(Shown(Overlay().ChangeItemsBut));
    // Nothing is chosen yet, so accept must neither raise the selected event nor close the menu.
    Click(SelectMenu().SelectAcceptButton.Get());
    EXPECT_EQ(selected, 0);
    EXPECT_TRUE(SelectMenu().IsOpen());

    Choose(SelectMenu(), 2);
    EXPECT_EQ(ShownVariant(Slot(Sofa)), 16);
    Click(SelectMenu().SelectAcceptButton.Get());
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(Slot(Sofa).GetCurrentItemID(), 16);
    // The player starts with 1000 gold here, so an unchanged amount means that the switch cost
    // nothing.
    EXPECT_EQ(PlayerManager().GetGold(), 1000);
    EXPECT_FALSE(SelectMenu().IsOpen());
    // The change-items button is gone for the rest of the visit.
    EXPECT_FALSE(Shown(Overlay().ChangeItemsBut));
    EXPECT_TRUE(Shown(Overlay().PlayBut));
}

TEST_F(BuyMenuTest, ClosingTheSelectMenuAfterAPreviewPutsBackTheVariantThatStoodThere) {
    Start();
    Click(Overlay().ChangeItemsBut.Get());
    Frame();
    Click(Slot(Sofa).MySelectButton.Get());
    Run(0.3f);
    Choose(SelectMenu(), 1);
    // Only the picture changes to 15; closing without accept must bring back 14 both on screen and
    // as the owned item.
    EXPECT_EQ(ShownVariant(Slot(Sofa)), 15);
    Click(SelectMenu().SelectUICloseButton.Get());
    EXPECT_EQ(ShownVariant(Slot(Sofa)), 14);
    EXPECT_EQ(Slot(Sofa).GetCurrentItemID(), 14);
}

TEST_F(BuyMenuTest, ThePurchaseThatFinishesTheRoomLeavesOnlyTheRoomCompletePanel) {
    // Everything bought but the last step's ceiling lamp.
    Player player;
    player.Gold = 5000;
    // Slot 9 has no entry and is therefore still to be bought. The other eight carry their level
    // and the variant standing there, such as level 2 with variant 14 for the sofa.
    player.LivingRooms = R"([{"LivingRoomIndex": 1, "ItemDatas": [
        {"ItemTypeID": 1, "CurrentLevel": 2, "CurrentItemID": 14}, {"ItemTypeID": 2, "CurrentLevel": 1, "CurrentItemID": 21},
        {"ItemTypeID": 3, "CurrentLevel": 1, "CurrentItemID": 31}, {"ItemTypeID": 4, "CurrentLevel": 2, "CurrentItemID": 44},
        {"ItemTypeID": 5, "CurrentLevel": 1, "CurrentItemID": 51}, {"ItemTypeID": 6, "CurrentLevel": 1, "CurrentItemID": 61},
        {"ItemTypeID": 7, "CurrentLevel": 1, "CurrentItemID": 71}, {"ItemTypeID": 8, "CurrentLevel": 1, "CurrentItemID": 81}]}])";
    Start(1, player);
    const int price = Slot(9).GetCurrentUpgradeCost();
    OpenBuyMenu(9);
    Choose(BuyMenu(), 0);
    Click(BuyMenu().BuyAcceptButton.Get());
    Run(0.3f);
    EXPECT_TRUE(Shown(Overlay().MetaCompleteUI));
    EXPECT_FALSE(Shown(Overlay().PlayBut));
    EXPECT_FALSE(Shown(Overlay().SettingsBut));
    EXPECT_FALSE(Shown(Overlay().MainMenuGoldCurrency));
    EXPECT_EQ(PlayerManager().GetGold(), 5000 - price);
    // The player is moved on to room 2 by the purchase itself, while the panel for the finished
    // room is still up.
    EXPECT_EQ(PlayerManager().CurrentLivingRoom, 2);
}

}  // namespace
}  // namespace main_menu_test
