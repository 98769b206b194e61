/*
 * Creates the lesson's placeholder cards, points a finger from the first step 1 card to the
 * discard slot, and moves the lesson on when a step 1 card is destroyed.
 */
#include "game/tutorials/lessons/DiscardTutorial.h"

#include "engine/core/Transform.h"
#include "game/cards/Card.h"
#include "game/cards/DiscardSlot.h"
#include "game/core/events/CardInternalEvents.h"
#include "game/progress/PlayerManager.h"

namespace Tutorials {

using Cards::Card;

void DiscardTutorial::DoTutorial() {
    if (Core::PlayerManager* player = Core::PlayerManager::Instance) player->SetDiscards(player->GetDiscards() + 1);
    Card* firstStepCard = nullptr;
    for (TutorialCardData* data : Placeholders()) {
        CreateTutorialCard(*data);
        Card* card = data->GetRuntimeCard();
        // Cards of other steps are still created above, but they get no listener, so destroying
        // one does not advance the lesson.
        if (!card || data->GetTutorialStep() != 1) continue;
        if (card->InternalEvents) card->InternalEvents->OnDestroyed.AddListener(this, &DiscardTutorial::OnDestroyed);
        if (!firstStepCard) firstStepCard = card;
    }
    if (Cards::DiscardSlot* slot = DiscardSlot.Get(); slot && firstStepCard)
        ShowWithFinger(firstStepCard->MyTransform->Position(), slot->GetTransform().Position());
}

void DiscardTutorial::OnDestroyed() {
    StopShowWithFinger();
    ProceedToNextStep();
}

}  // namespace Tutorials
