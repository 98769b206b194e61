/*
 * Stocks the deck with two cards, lays out the placeholders and shows a drag from the deck's open
 * card to a step 1 card. When the top card merges, the finger stops and the lesson moves on.
 */
#include "game/tutorials/lessons/DeckTutorial.h"

#include "game/cards/Card.h"
#include "game/cards/DeckManager.h"
#include "game/core/events/CardInternalEvents.h"

namespace Tutorials {

using Cards::Card;

void DeckTutorial::DoTutorial() {
    Cards::DeckManager* deck = DeckManager.Get();
    if (deck) {
        deck->AddSpecificCardToDeck(BottomCardTypeID);
        Card* top = deck->AddSpecificCardToDeck(TopCardTypeID);
        if (top && top->InternalEvents) top->InternalEvents->OnMergedTo.AddListener(this, &DeckTutorial::OnMergedTo);
    }
    Card* firstStepCard = nullptr;
    for (TutorialCardData* data : Placeholders()) {
        CreateTutorialCard(*data);
        // The first step 1 card that could be made becomes the drag's end point.
        if (!firstStepCard && data->GetTutorialStep() == 1) firstStepCard = data->GetRuntimeCard();
    }
    if (deck && firstStepCard) ShowWithFinger(deck->GetDeckOpenCardPos(), firstStepCard->MyTransform->Position());
}

void DeckTutorial::OnMergedTo(Card*) {
    StopShowWithFinger();
    ProceedToNextStep();
}

}  // namespace Tutorials
