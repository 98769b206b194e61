/*
 * Leads the player through a fixed chain of merges, one step per card event. DoTutorial opens one
 * slot, sends the finger there and listens on a 2; each event then reaches NextTutorialStep, which
 * changes the panels or the finger and listens on the card expected to be merged next.
 * _tutorialStep is the only record of how far the chain has come.
 */
#include "game/tutorials/MergeTut.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/cards/Card.h"
#include "game/cards/CardEditorType.h"
#include "game/cards/CardManager.h"
#include "game/cards/HandSlot.h"
#include "game/cards/HandSlotManager.h"
#include "game/core/events/CardInternalEvents.h"
#include "game/tutorials/TutorialFinger.h"

namespace Tutorials {

using Cards::Card;
using Cards::CardEditorType;

namespace {
void SetShown(const engine::Ref<engine::SceneObject>& panel, bool shown) {
    if (engine::SceneObject* object = panel.Get()) object->SetActive(shown);
}
constexpr int TypeOf(CardEditorType kind) { return static_cast<int>(kind); }
}  // namespace

Card* MergeTut::FirstTableCardOfType(int typeID) {
    const Cards::CardManager* cards = Cards::CardManager::Instance;
    if (!cards) return nullptr;
    // Empty references are skipped, and of several matching cards the earliest in the list is
    // taken.
    for (const engine::Ref<Card>& card : cards->CardsInTable)
        if (card && card->TypeID == typeID) return card.Get();
    return nullptr;
}

void MergeTut::ShowDragToSlot(const Card& card) {
    TutorialFinger* finger = Finger.Get();
    // Needs _firstHandSlot, so DoTutorial sets it before the first call.
    if (finger && _firstHandSlot) finger->ShowWithFinger(card.MyTransform->Position(), _firstHandSlot->MyTransform->Position());
}

void MergeTut::DoTutorial() {
    Cards::HandSlotManager* row = Cards::HandSlotManager::Instance;
    if (!row || row->MyHandSlots.empty()) return;
    // Locks the whole row first and then opens the front slot, so the result does not depend on
    // which slots were locked before.
    for (int i = 0; i < static_cast<int>(row->MyHandSlots.size()); ++i) row->LockHandSlot(i);
    _firstHandSlot = row->MyHandSlots.front();
    if (_firstHandSlot) _firstHandSlot->SetIsLocked(false);
    Card* two = FirstTableCardOfType(TypeOf(CardEditorType::C2));
    if (!two) return;
    ShowDragToSlot(*two);
    // The first step waits for this card to land in the slot; the later ones wait for merges.
    if (two->InternalEvents) two->InternalEvents->OnPutInHandSlot.AddListener(this, &MergeTut::NextTutorialStep);
}

void MergeTut::OnMergedTo(Card*) { NextTutorialStep(); }

void MergeTut::NextTutorialStep() {
    Card* next = nullptr;
    switch (_tutorialStep) {
        case 1:  // the 2 lies in the slot: the second 2 goes onto it
            next = FirstTableCardOfType(TypeOf(CardEditorType::C2));
            SetShown(MergeInfo, true);
            if (next) ShowDragToSlot(*next);
            break;
        case 2:  // the 4 that the merge made: the player has seen enough of the finger
            next = FirstTableCardOfType(TypeOf(CardEditorType::C4));
            if (Finger) Finger->Kill();
            break;
        case 3:
            // The 8 is still listened to below, but its merge finds _tutorialStep at 4 and falls
            // to the default case, which shows nothing.
            next = FirstTableCardOfType(TypeOf(CardEditorType::C8));
            SetShown(MergeInfo, false);
            SetShown(EndGameInfo, true);
            break;
        default: break;
    }
    // Tests the step just handled, as the number is raised only afterwards. When no card was
    // found, no new listener is added.
    if (_tutorialStep <= 3 && next && next->InternalEvents)
        next->InternalEvents->OnMergedTo.AddListener(this, &MergeTut::OnMergedTo);
    ++_tutorialStep;
}

}  // namespace Tutorials
