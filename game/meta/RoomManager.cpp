/*
 * Decides which slots of a room go on offer and when their select buttons show. OnStart announces
 * the room; once the records are applied, OnPlayerLivingRoomLoaded finds the furthest step with a
 * finished slot and restores the offer from there. A purchase at the last listed slot's step
 * announces the finished room. The select buttons are toggled through one flag and one routine
 * handle.
 */
#include "game/meta/RoomManager.h"

#include <algorithm>

#include "game/core/events/CoreEvents.h"
#include "game/core/events/MainMenuEvents.h"
#include "game/core/events/MainMenuUIEvents.h"
#include "game/meta/ItemUpgradeManager.h"

namespace Core::MainMenu {

using Core::Events::CoreEvents;
using Core::MainMenu::Events::MainMenuEvents;
using UI::MainMenu::Events::MainMenuUIEvents;

void RoomManager::OnCreate() { Instance = this; }

void RoomManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void RoomManager::OnActivate() {
    // This listener has to be in place before OnStart announces the room, because the answer to
    // that announcement arrives through it.
    CoreEvents::OnPlayerLivingRoomLoaded.AddListener(this, &RoomManager::OnPlayerLivingRoomLoaded);
    MainMenuEvents::OnItemUpgraded.AddListener(this, &RoomManager::OnItemUpgraded);
    MainMenuUIEvents::OnClickChangeItemsBut.AddListener(this, &RoomManager::OnClickChangeItemsBut);
    MainMenuUIEvents::OnClickSelectItemButton.AddListener(this, &RoomManager::OnClickSelectItemButton);
}

void RoomManager::OnDeactivate() {
    CoreEvents::OnPlayerLivingRoomLoaded.RemoveListener(this, &RoomManager::OnPlayerLivingRoomLoaded);
    MainMenuEvents::OnItemUpgraded.RemoveListener(this, &RoomManager::OnItemUpgraded);
    MainMenuUIEvents::OnClickChangeItemsBut.RemoveListener(this, &RoomManager::OnClickChangeItemsBut);
    MainMenuUIEvents::OnClickSelectItemButton.RemoveListener(this, &RoomManager::OnClickSelectItemButton);
}

void RoomManager::OnStart() { CoreEvents::OnNewLivingRoomAwoken.Invoke(this); }

int RoomManager::GetCurrentItemUnlockIndex() const {
    int index = 0;
    for (const auto& slot : ItemsInRoom)
        if (slot && slot->GetIsAtMaxLevel()) index = slot->GetItemUnlockIndex();
    return index;
}

bool RoomManager::GetAreItemsAtThisStepCompleted(int index) const {
    return std::all_of(ItemsInRoom.begin(), ItemsInRoom.end(), [&](const auto& slot) {
        return !slot || slot->GetItemUnlockIndex() != index || slot->GetIsAtMaxLevel();
    });
}

void RoomManager::OnPlayerLivingRoomLoaded() {
    int highest = 0;
    bool anyFinished = false;
    for (const auto& slot : ItemsInRoom)
        if (slot && slot->GetIsAtMaxLevel()) {
            // The first finished slot sets the value outright, so the starting 0 never competes
            // with a real step.
            highest = anyFinished ? std::max(highest, slot->GetItemUnlockIndex()) : slot->GetItemUnlockIndex();
            anyFinished = true;
        }
    if (!anyFinished) return;
    // The step holds at least the finished slot that supplied the highest value, so front() below
    // is valid. If step 2 has one finished and one unfinished slot, the unfinished one goes back
    // on offer; if both are finished, the first one brings up the next step's buttons.
    std::vector<Items::ItemUpgradeManager*> step;
    for (const auto& slot : ItemsInRoom)
        if (slot && slot->GetItemUnlockIndex() == highest) step.push_back(slot.Get());
    if (std::all_of(step.begin(), step.end(), [](auto* slot) { return slot->GetIsAtMaxLevel(); })) {
        step.front()->EnableNextBuyButtons();
        return;
    }
    for (auto* slot : step)
        if (!slot->GetIsAtMaxLevel()) slot->SetUpgradeButtonEnabled();
}

void RoomManager::OnItemUpgraded(Items::ItemUpgradeManager* slot) {
    if (!slot || ItemsInRoom.empty() || !ItemsInRoom.back()) return;
    if (slot->GetItemUnlockIndex() == ItemsInRoom.back()->GetItemUnlockIndex()) CoreEvents::OnRoomFinished.Invoke();
}

void RoomManager::OnClickChangeItemsBut() {
    if (_isSelectButtonsActive)
        DisableSelectButtons();
    else
        StartEnablingSelectButtons();
}

void RoomManager::OnClickSelectItemButton(Items::ItemUpgradeManager*) { DisableSelectButtons(); }

void RoomManager::StartEnablingSelectButtons() {
    // An earlier run is stopped first so that two routines never walk the slots at once.
    StopEnablingSelectButtons();
    _enablingSelectButtons = StartRoutine(EnableSelectButtons());
}

void RoomManager::StopEnablingSelectButtons() { StopRoutine(_enablingSelectButtons); }

void RoomManager::DisableSelectButtons() {
    // Stopping comes before hiding; a routine still waiting for its next frame would otherwise
    // show more buttons after they were all hidden.
    StopEnablingSelectButtons();
    _isSelectButtonsActive = false;
    for (const auto& slot : ItemsInRoom)
        if (slot) slot->DisableSelectButton();
}

// The loop keeps its place in ItemsInRoom across frames, so that list must not be resized while
// the routine runs.
engine::Routine RoomManager::EnableSelectButtons() {
    // Set before the first wait, so a click while the buttons are still appearing counts as a
    // request to hide them.
    _isSelectButtonsActive = true;
    bool first = true;
    for (const auto& slot : ItemsInRoom) {
        if (!slot || !slot->GetIsAtMaxLevel()) continue;
        // The wait comes before each finished slot except the first: three finished slots take two
        // waits.
        if (!first) co_await engine::NextFrame{};
        first = false;
        // Checked again because the slot may have been destroyed during the wait.
        if (slot) slot->EnableSelectButton();
    }
}

}  // namespace Core::MainMenu
