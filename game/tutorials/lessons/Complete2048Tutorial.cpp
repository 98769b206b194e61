/*
 * Lays out the placeholders' cards and moves the lesson one step on whenever a step 1 card reports
 * OnMergedTo.
 */
#include "game/tutorials/lessons/Complete2048Tutorial.h"

#include "game/cards/Card.h"
#include "game/core/events/CardInternalEvents.h"

namespace Tutorials {

void Complete2048Tutorial::DoTutorial() {
    for (TutorialCardData* data : Placeholders()) {
        CreateTutorialCard(*data);
        Cards::Card* card = data->GetRuntimeCard();
        // The card is null when CreateTutorialCard could not make it.
        if (card && card->InternalEvents && data->GetTutorialStep() == 1)
            card->InternalEvents->OnMergedTo.AddListener(this, &Complete2048Tutorial::OnMergedTo);
    }
}

void Complete2048Tutorial::OnMergedTo(Cards::Card*) { ProceedToNextStep(); }

}  // namespace Tutorials
