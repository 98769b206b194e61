/*
 * Creates the lesson's cards and lets their events drive it: the step 1 card by entering a hand
 * slot, those of steps 2 to 6 by merging. Each event asks for the next step and then aims the
 * finger anew, so the finger depends on CurrentStep and on the cards being sorted by step.
 */
#include "game/tutorials/lessons/MergeTutorial.h"

#include <algorithm>

#include "game/cards/Card.h"
#include "game/cards/HandSlot.h"
#include "game/cards/HandSlotManager.h"
#include "game/core/events/CardInternalEvents.h"

namespace Tutorials {

using Cards::Card;

void MergeTutorial::DoTutorial() {
    for (TutorialCardData* data : Placeholders()) {
        CreateTutorialCard(*data);
        Card* card = data->GetRuntimeCard();
        if (!card || !card->InternalEvents) continue;
        const int step = data->GetTutorialStep();
        if (step == 1) card->InternalEvents->OnPutInHandSlot.AddListener(this, &MergeTutorial::OnPutInHandSlot);
        else if (step >= 2 && step <= LastMergeStep) card->InternalEvents->OnMergedTo.AddListener(this, &MergeTutorial::OnMergedTo);
    }
    // Index 0 must be the card that goes into the slot, and index CurrentStep - 1 the next one to
    // move.
    std::stable_sort(TutorialCards.begin(), TutorialCards.end(), [](const auto& a, const auto& b) {
        return a->GetTutorialStep() < b->GetTutorialStep();
    });
    Cards::HandSlotManager* row = HandSlotManager.Get();
    if (!row || row->MyHandSlots.empty()) return;
    if (Card* first = CardAt(0); first && row->MyHandSlots.front())
        ShowWithFinger(first->MyTransform->Position(), row->MyHandSlots.front()->MyTransform->Position());
    for (int index : {1, 2, 3}) row->LockHandSlot(index);
}

void MergeTutorial::OnPutInHandSlot() {
    // After step 1 the merges drive the lesson, so another card entering a slot must not advance
    // it.
    if (CurrentStep > 1) return;
    ProceedToNextStep();
    UpdateFinger();
}

void MergeTutorial::OnMergedTo(Card*) {
    ProceedToNextStep();
    UpdateFinger();
}

void MergeTutorial::UpdateFinger() {
    // Steps count from 1 and indices from 0: step 3 moves the card at index 2.
    const size_t next = static_cast<size_t>(CurrentStep - 1);
    Card* from = CardAt(next);
    Card* to = CardAt(0);
    if (next >= TutorialCards.size() || !from || !to) {
        StopShowWithFinger();
        return;
    }
    ShowWithFinger(from->MyTransform->Position(), to->MyTransform->Position());
}

}  // namespace Tutorials
