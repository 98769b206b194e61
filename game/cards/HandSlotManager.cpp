/*
 * Gathers the hand slots below it and turns their single notices into news about the whole row.
 * When a slot fills or empties, the list of cards in hand is rebuilt and sent out first, then
 * whether the row is full. These updates run while the manager is active, since it listens just
 * between OnActivate and OnDeactivate.
 */
#include "game/cards/HandSlotManager.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/cards/HandSlot.h"
#include "game/core/events/HandSlotManagerEvents.h"

namespace Cards {

using Events::HandSlotManagerEvents;

void HandSlotManager::OnCreate() {
    Instance = this;
    for (HandSlot* slot : GetObject().GetComponentsInChildren<HandSlot>()) MyHandSlots.emplace_back(slot);
}

void HandSlotManager::OnDestroy() {
    // Cleared only if still its own, so a manager created later keeps its place.
    if (Instance == this) Instance = nullptr;
}

void HandSlotManager::OnActivate() {
    HandSlotManagerEvents::OnHandSlotEmptied.AddListener(this, &HandSlotManager::OnHandSlotEmptied);
    HandSlotManagerEvents::OnHandSlotFilled.AddListener(this, &HandSlotManager::OnHandSlotFilled);
}

void HandSlotManager::OnDeactivate() {
    HandSlotManagerEvents::OnHandSlotEmptied.RemoveListener(this, &HandSlotManager::OnHandSlotEmptied);
    HandSlotManagerEvents::OnHandSlotFilled.RemoveListener(this, &HandSlotManager::OnHandSlotFilled);
}

void HandSlotManager::UnlockHandSlots() {
    for (auto& slot : MyHandSlots)
        if (slot) slot->SetIsLocked(false);
}

void HandSlotManager::LockHandSlot(int index) {
    // The index is checked for range before it is used to look for a destroyed slot.
    if (index < 0 || index >= static_cast<int>(MyHandSlots.size()) || !MyHandSlots[index]) {
        engine::Log::Error("There is no hand slot " + std::to_string(index) + " to lock; the row has " +
                           std::to_string(MyHandSlots.size()));
        return;
    }
    MyHandSlots[index]->SetIsLocked(true);
}

void HandSlotManager::ResetHandSlots() {
    // While the manager is active, each notice rebuilds the list, so listeners see the hand shrink
    // slot by slot.
    for (auto& slot : MyHandSlots)
        if (slot) slot->Empty();
}

bool HandSlotManager::IsHandSlotsFull() const {
    // A destroyed slot makes the row count as not full, and a row with no slots counts as full.
    return std::all_of(MyHandSlots.begin(), MyHandSlots.end(), [](const engine::Ref<HandSlot>& slot) { return slot && slot->IsFull; });
}

void HandSlotManager::RefreshCardsInHandList() {
    _cardsInHand.clear();
    for (auto& slot : MyHandSlots)
        if (slot && slot->MyCard) _cardsInHand.push_back(slot->MyCard.Get());
    // Listeners receive the member list itself, which the next refresh clears and refills.
    HandSlotManagerEvents::OnCardsInHandSlotRefreshed.Invoke(_cardsInHand);
}

void HandSlotManager::OnHandSlotEmptied(HandSlot*) {
    RefreshCardsInHandList();
    // No count is needed: a slot that was just emptied already means the row is not full.
    HandSlotManagerEvents::OnAreAllHandSlotsFull.Invoke(false);
}

void HandSlotManager::OnHandSlotFilled() {
    RefreshCardsInHandList();
    HandSlotManagerEvents::OnAreAllHandSlotsFull.Invoke(IsHandSlotsFull());
}

}  // namespace Cards
