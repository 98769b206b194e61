/*
 * Runs a lesson of two merges, each reported by OnMergedTo. The wild card is already in its slot,
 * left there by earlier play, while the other cards are created here. The finger first points from
 * the slot to the step 1 card, then from the second card to the first, and goes away after that.
 */
#include "game/tutorials/lessons/WildCardTutorial.h"

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "game/cards/Card.h"
#include "game/cards/HandSlotManager.h"
#include "game/cards/WildCardSlot.h"
#include "game/core/events/CardInternalEvents.h"

namespace Tutorials {

using Cards::Card;

void WildCardTutorial::DoTutorial() {
    Cards::WildCardSlot* slot = WildCardSlot.Get();
    Card* wildCard = slot && !slot->GetCurrentWildCards().empty() ? slot->GetCurrentWildCards().front().Get() : nullptr;
    if (wildCard && wildCard->InternalEvents) wildCard->InternalEvents->OnMergedTo.AddListener(this, &WildCardTutorial::OnMergedTo);
    else engine::Log::Error("The wild card lesson begins without a wild card in the slot");

    Card* firstStepCard = nullptr;
    for (TutorialCardData* data : Placeholders()) {
        CreateTutorialCard(*data);
        Card* card = data->GetRuntimeCard();
        if (!card) continue;
        const int step = data->GetTutorialStep();
        if ((step == 1 || step == 2) && card->InternalEvents)
            card->InternalEvents->OnMergedTo.AddListener(this, &WildCardTutorial::OnMergedTo);
        if (step == 1 && !firstStepCard) firstStepCard = card;
    }
    if (slot && firstStepCard) ShowWithFinger(slot->GetTransform().Position(), firstStepCard->MyTransform->Position());
    // Locking slots 2 and 3 leaves the first two to this lesson.
    if (Cards::HandSlotManager* row = HandSlotManager.Get())
        for (int index : {2, 3}) row->LockHandSlot(index);
}

void WildCardTutorial::OnMergedTo(Card*) {
    ProceedToNextStep();
    // No sort by step is done here, so indices 0 and 1 must already hold the cards of steps 1 and
    // 2.
    Card* from = CardAt(1);
    Card* to = CardAt(0);
    if (CurrentStep == 2 && from && to) ShowWithFinger(from->MyTransform->Position(), to->MyTransform->Position());
    else StopShowWithFinger();
}

}  // namespace Tutorials
