/*
 * Plays through a room's purchases and checks what is offered, shown, charged and saved. A test
 * that needs a certain state writes the save first, because the room is restored from it when the
 * screen opens; then it calls the slots directly or fires the menu events. In the room used here
 * slots 1 and 2 form the first step, slot 3 the second and slot 4 the last, and a step is offered
 * once the one before it is at its top. A Record holds slot, level and chosen variant.
 */
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Channel.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/MainMenuEvents.h"
#include "game/core/events/MainMenuUIEvents.h"
#include "tests/game/meta/RoomScreenFixture.h"

namespace meta_test {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RoomProgression : public RoomScreenFixture {};

TEST_F(RoomProgression, ANewPlayersRoomShowsItsOldPiecesAndOffersOnlyTheFirstStep) {
    OpenRoomScreen();
    ASSERT_NE(Room(), nullptr);
    EXPECT_EQ(Room()->GetLivingRoomIndex(), 1);
    EXPECT_THAT(OfferedSlots(), ElementsAre(1, 2));
    // The step index counts from zero, so 0 is the step that offers slots 1 and 2 together.
    EXPECT_EQ(Room()->GetCurrentItemUnlockIndex(), 0);
    for (int id : {1, 2, 3, 4}) {
        EXPECT_TRUE(OldItemShown(Slot(id)));
        EXPECT_THAT(ShownVariants(Slot(id)), IsEmpty());
    }
    // The room's record was made with the starting values and saved.
    json save = ReadSave();
    // Asserted rather than expected, since the next check reads the first entry.
    ASSERT_EQ(save["PlayerItems"].size(), 1u);
    EXPECT_EQ(save["PlayerItems"][0]["ItemDatas"],
              json::array({Record(1, 0, 0), Record(2, 0, 0), Record(3, 0, 0), Record(4, 0, 0)}));
}

TEST_F(RoomProgression, APurchaseChargesThePriceShowsTheChosenPieceAndIsStored) {
    OpenRoomScreen();
    int upgraded = 0;
    engine::Channel<Items::ItemUpgradeManager*>::Key key{};
    // Add fills in the key that Remove needs below. The callback refers to a local counter, so it
    // must be removed before the test returns.
    Core::MainMenu::Events::MainMenuEvents::OnItemUpgraded.Add(nullptr, key, [&](Items::ItemUpgradeManager*) { ++upgraded; });
    Items::ItemUpgradeManager& rug = Slot(2);
    // The argument is the variant's position from zero within the next level: 1 gives the rug's
    // variant 22. The price of 150 leaves 250 of the starting 400 gold.
    rug.UpgradeItem(1);
    Core::MainMenu::Events::MainMenuEvents::OnItemUpgraded.Remove(nullptr, key);
    EXPECT_EQ(upgraded, 1);
    EXPECT_EQ(Gold(), 400 - 150);
    EXPECT_EQ(rug.GetCurrentLevel(), 1);
    EXPECT_EQ(rug.GetCurrentItemID(), 22);
    EXPECT_THAT(ShownVariants(rug), ElementsAre(22));
    EXPECT_FALSE(OldItemShown(rug));
    // At its top level the buy button is withdrawn for good, whatever closes later.
    EXPECT_FALSE(rug.MyUpgradeButton->IsActiveSelf());
    UI::MainMenu::Events::MainMenuUIEvents::OnClickBuyUICloseButton.Invoke();
    EXPECT_FALSE(rug.MyUpgradeButton->IsActiveSelf());
    // With no further level to buy, the price reads 0.
    EXPECT_EQ(rug.GetCurrentUpgradeCost(), 0);
    json save = ReadSave();
    EXPECT_EQ(save["Gold"], 250);
    EXPECT_EQ(save["PlayerItems"][0]["ItemDatas"][1], Record(2, 1, 22));
}

TEST_F(RoomProgression, ANewPiecePopsInWithABounceWhileASparkleTurnsAndFades) {
    OpenRoomScreen();
    Slot(2).UpgradeItem(0);
    Items::Item* piece = Slot(2).GetCurrentLevelItemAtIndex(0);
    ASSERT_NE(piece, nullptr);
    engine::SceneObject* sparkle = nullptr;
    // The search takes in inactive children too, so the sparkle is found whether or not it is
    // showing yet; its name tells it from the piece's other meshes.
    for (auto* renderer : piece->GetObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        if (renderer->GetObject().Name == "Sparkle") sparkle = &renderer->GetObject();
    ASSERT_NE(sparkle, nullptr);
    // The checks fall 8, 14 and 54 steps after the purchase: still growing, past full size, and
    // settled with the sparkle gone. A change to the pop's length or curve has to keep these
    // moments in their phases.
    Steps(8);
    EXPECT_LT(piece->GetTransform().LocalScale().x, 1.0f);
    EXPECT_GT(sparkle->GetTransform().LocalScale().x, 0.3f);
    Steps(6);
    EXPECT_GT(piece->GetTransform().LocalScale().x, 1.05f);  // overshoots, then settles
    Steps(40);
    EXPECT_FLOAT_EQ(piece->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(sparkle->GetTransform().LocalScale().x, 0.0f);
}

TEST_F(RoomProgression, ATwoLevelSlotOffersItsSecondLevelAtItsSecondPriceAfterTheFirstPurchase) {
    WriteSave(SaveWith(1, 1, json::array({Record(1, 0, 0), Record(2, 0, 0), Record(3, 0, 0), Record(4, 0, 0)})));
    OpenRoomScreen();
    Items::ItemUpgradeManager& sofa = Slot(1);
    UI::MainMenu::Events::MainMenuUIEvents::OnClickUpgradeItemButton.Invoke(&sofa);
    EXPECT_THAT(OfferedSlots(), IsEmpty());  // every buy button hides while a buy menu is open
    // The purchase also brings the buy buttons back: the sofa is offered again for its second
    // level, and slot 2 returns beside it.
    sofa.UpgradeItem(0);
    EXPECT_TRUE(Offered(sofa));
    EXPECT_TRUE(Offered(Slot(2)));
    // This is the price of the next level, not the one just paid.
    EXPECT_EQ(sofa.GetCurrentUpgradeCost(), 200);
    EXPECT_EQ(sofa.GetCurrentItemID(), 11);
    // Positions count within the level being bought: 0 at level one gave variant 11, 2 at level
    // two gives 16. The two purchases cost 100 and 200, which leaves 4700 of the save's 5000.
    sofa.UpgradeItem(2);
    EXPECT_EQ(sofa.GetCurrentItemID(), 16);
    EXPECT_THAT(ShownVariants(sofa), ElementsAre(16));
    EXPECT_EQ(Gold(), 5000 - 100 - 200);
    EXPECT_FALSE(Offered(Slot(3)));  // slot 2 of step 1 is still below its top
    // The rug has a single level, so this one purchase brings it to its top, completes step 1 and
    // opens slot 3.
    Slot(2).UpgradeItem(0);
    EXPECT_TRUE(Offered(Slot(3)));
}

TEST_F(RoomProgression, NothingIsBoughtOrChargedAtTheTopLevelOrForAVariantTheLevelLacks) {
    WriteSave(SaveWith(1, 1, json::array({Record(1, 2, 14), Record(2, 0, 0), Record(3, 0, 0), Record(4, 0, 0)})));
    OpenRoomScreen();
    // The sofa is already at its top level 2, and the rug's level has no variant at position 7.
    // Both calls must leave gold, levels and the old rug as they were.
    Slot(1).UpgradeItem(0);
    Slot(2).UpgradeItem(7);
    EXPECT_EQ(Gold(), 5000);
    EXPECT_EQ(Slot(1).GetCurrentLevel(), 2);
    EXPECT_EQ(Slot(2).GetCurrentLevel(), 0);
    EXPECT_TRUE(OldItemShown(Slot(2)));
}

struct RestoreCase {
    std::string Name;
    std::vector<json> Records;
    // The slot ids expected on offer, in the order OfferedSlots gives them, since the lists are
    // compared element by element.
    std::vector<int> Offered;
};

class RoomRestore : public RoomScreenFixture, public ::testing::WithParamInterface<RestoreCase> {};

// The save holds no offer of its own in these cases, only levels, so the offer has to follow from
// them: with slot 1 at level 2 and slot 2 at level 1, step 1 is done and slot 3 is offered.
TEST_P(RoomRestore, TheOfferIsRestoredFromTheHighestFinishedStep) {
    WriteSave(SaveWith(1, 1, json(GetParam().Records)));
    OpenRoomScreen();
    EXPECT_EQ(OfferedSlots(), GetParam().Offered);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, RoomRestore,
    ::testing::Values(
        RestoreCase{"NothingBought", {Record(1, 0, 0), Record(2, 0, 0), Record(3, 0, 0), Record(4, 0, 0)}, {1, 2}},
        // Step 1 half done: slot 2 is finished, slot 1 is offered by step 1 itself.
        RestoreCase{"StepOneHalfDone", {Record(1, 1, 12), Record(2, 1, 21), Record(3, 0, 0), Record(4, 0, 0)}, {1}},
        RestoreCase{"StepOneDone", {Record(1, 2, 15), Record(2, 1, 21), Record(3, 0, 0), Record(4, 0, 0)}, {3}},
        RestoreCase{"StepTwoDone", {Record(1, 2, 15), Record(2, 1, 21), Record(3, 1, 33), Record(4, 0, 0)}, {4}},
        RestoreCase{"Finished", {Record(1, 2, 15), Record(2, 1, 21), Record(3, 1, 33), Record(4, 1, 42)}, {}}),
    [](const auto& info) { return info.param.Name; });

TEST_F(RoomProgression, TheFirstPurchaseOfTheFinalStepFinishesTheRoomAndTheEndCameraTakesOver) {
    WriteSave(SaveWith(1, 1, json::array({Record(1, 2, 15), Record(2, 1, 21), Record(3, 1, 33), Record(4, 0, 0)})));
    OpenRoomScreen();
    int finished = 0;
    engine::Channel<>::Key key{};
    Core::Events::CoreEvents::OnRoomFinished.Add(nullptr, key, [&] { ++finished; });
    auto* mainCamera = world.FindObject("MainMenuCamera")->GetComponent<engine::Camera>();
    auto* endCamera = world.FindObject("EndGameCamera")->GetComponent<engine::Camera>();
    EXPECT_TRUE(mainCamera->IsEnabled());
    EXPECT_FALSE(endCamera->IsEnabled());
    // Slots 1 to 3 are at their top, so this purchase belongs to the last step. It moves the
    // player from room 1 to room 2, in memory and in the save, and swaps the cameras within the
    // call itself.
    Slot(4).UpgradeItem(0);
    Core::Events::CoreEvents::OnRoomFinished.Remove(nullptr, key);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Core::PlayerManager::Instance->CurrentLivingRoom, 2);
    EXPECT_EQ(ReadSave()["CurrentLivingRoom"], 2);
    EXPECT_FALSE(mainCamera->IsEnabled());
    EXPECT_TRUE(endCamera->IsEnabled());
    // The closing move runs over the room file's keys: from the camera's pose to the last key.
    Steps(60 * 5);
    EXPECT_NEAR(endCamera->GetTransform().Position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(endCamera->GetTransform().Position().z, -4.0f, 1e-3f);
}

// The statistics hear the purchase and the finished room as they happen.
TEST_F(RoomProgression, TheLastPurchaseOfARoomCountsItsPriceAsSpentAndTheRoomAsFinished) {
    WriteSave(SaveWith(1, 1, json::array({Record(1, 2, 15), Record(2, 1, 21), Record(3, 1, 33), Record(4, 0, 0)})));
    OpenRoomScreen();
    Slot(4).UpgradeItem(0);
    // The file is read without a step in between, so the purchase must have written it by the time
    // UpgradeItem returns. The 5000 gold that came with the save must not count as earned.
    std::ifstream in(root / "data" / "Stats.sav");
    const json statistics = json::parse(in);
    EXPECT_EQ(statistics["RoomsFinished"], 1);
    EXPECT_EQ(statistics["GoldSpent"], 400);
    EXPECT_EQ(statistics["GoldEarned"], 0);
}

TEST_F(RoomProgression, APurchaseBeforeTheFinalStepDoesNotFinishTheRoom) {
    OpenRoomScreen();
    // The rug reaches its top here, but it belongs to step 1 and the sofa is still unbought, so
    // the player stays in room 1.
    Slot(2).UpgradeItem(0);
    EXPECT_EQ(Core::PlayerManager::Instance->CurrentLivingRoom, 1);
}

TEST_F(RoomProgression, APlayerPastTheLastRoomSeesTheThirdRoomFinishedWithNothingOnOffer) {
    // The player stands at room 4 while the pieces belong to room 3, the last there is; the screen
    // has to fall back to room 3 and restore its pieces.
    json save = SaveWith(4, 3, json::array({Record(1, 2, 16), Record(2, 1, 23), Record(3, 1, 31), Record(4, 1, 43)}));
    WriteSave(save);
    OpenRoomScreen();
    EXPECT_EQ(Room()->GetLivingRoomIndex(), 3);
    EXPECT_THAT(OfferedSlots(), IsEmpty());
    EXPECT_THAT(ShownVariants(Slot(4)), ElementsAre(43));
}

TEST_F(RoomProgression, ChoosingAVariantKeepsLevelAndGoldAndStoresOnlyTheVariant) {
    WriteSave(SaveWith(1, 1, json::array({Record(1, 2, 15), Record(2, 1, 21), Record(3, 0, 0), Record(4, 0, 0)})));
    OpenRoomScreen();
    // The position counts within the level the slot has now: 0 at level 2 is variant 14, which
    // replaces 15 without a charge.
    Slot(1).SelectItem(0);
    EXPECT_EQ(Slot(1).GetCurrentLevel(), 2);
    EXPECT_THAT(ShownVariants(Slot(1)), ElementsAre(14));
    EXPECT_EQ(Gold(), 5000);
    EXPECT_EQ(ReadSave()["PlayerItems"][0]["ItemDatas"][0], Record(1, 2, 14));
}

TEST_F(RoomProgression, PreviewsShowTheVariantAndClosingTheMenuBringsBackWhatWasShown) {
    WriteSave(SaveWith(1, 1, json::array({Record(1, 1, 12), Record(2, 0, 0), Record(3, 0, 0), Record(4, 0, 0)})));
    OpenRoomScreen();
    Items::ItemUpgradeManager& sofa = Slot(1);
    // The sofa is at level 1 with variant 12. ShowNextItem looks into level 2, where position 2 is
    // 16, and ShowCurrentItem into level 1, where position 0 is 11; neither changes the choice, so
    // closing brings back 12.
    sofa.ShowNextItem(2);
    EXPECT_THAT(ShownVariants(sofa), ElementsAre(16));
    sofa.ShowCurrentItem(0);
    EXPECT_THAT(ShownVariants(sofa), ElementsAre(11));
    sofa.ReturnToCurrentItem();
    EXPECT_THAT(ShownVariants(sofa), ElementsAre(12));
    Items::ItemUpgradeManager& rug = Slot(2);
    // Nothing is bought for the rug yet, so what the preview hides, and what must come back, is
    // the old piece rather than a variant.
    rug.ShowNextItem(1);
    EXPECT_FALSE(OldItemShown(rug));
    rug.ReturnToCurrentItem();
    EXPECT_TRUE(OldItemShown(rug));
    EXPECT_THAT(ShownVariants(rug), IsEmpty());
}

TEST_F(RoomProgression, TheChangeItemsButtonShowsFinishedSlotsSelectButtonsOnePerFrameAndASecondPressHidesThem) {
    WriteSave(SaveWith(1, 1, json::array({Record(1, 2, 15), Record(2, 1, 21), Record(3, 1, 31), Record(4, 0, 0)})));
    OpenRoomScreen();
    auto shown = [&] {
        std::vector<int> ids;
        for (int id : {1, 2, 3, 4})
            if (Slot(id).MySelectButton->IsActiveSelf()) ids.push_back(id);
        return ids;
    };
    UI::MainMenu::Events::MainMenuUIEvents::OnClickChangeItemsBut.Invoke();
    // The first button appears within the press itself and the next one a step later.
    EXPECT_THAT(shown(), ElementsAre(1));
    world.Step(Dt);
    EXPECT_THAT(shown(), ElementsAre(1, 2));
    UI::MainMenu::Events::MainMenuUIEvents::OnClickChangeItemsBut.Invoke();
    EXPECT_THAT(shown(), IsEmpty());
    // Slot 3's button was still to come when the second press hid the others. These steps would
    // reveal it if the press had not also stopped the sequence.
    Steps(3);
    EXPECT_THAT(shown(), IsEmpty());
    UI::MainMenu::Events::MainMenuUIEvents::OnClickChangeItemsBut.Invoke();
    Steps(3);
    // Slot 4 is still at level 0, so it gets no select button however long the sequence runs.
    EXPECT_THAT(shown(), ElementsAre(1, 2, 3));
    UI::MainMenu::Events::MainMenuUIEvents::OnClickSelectItemButton.Invoke(&Slot(2));
    EXPECT_THAT(shown(), IsEmpty());
}

}  // namespace
}  // namespace meta_test
