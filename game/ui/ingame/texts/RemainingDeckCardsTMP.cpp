#include "game/ui/ingame/texts/RemainingDeckCardsTMP.h"

#include "game/cards/DeckManager.h"
#include "game/core/events/DeckManagerEvents.h"

namespace UI::InGame::Texts {

using Cards::Events::DeckManagerEvents;

void RemainingDeckCardsTMP::OnCreate() {
    CounterTmp::OnCreate();
    WriteClosedCards();
}

void RemainingDeckCardsTMP::OnActivate() {
    DeckManagerEvents::OnNewCardOpenedFromDeck.AddListener(this, &RemainingDeckCardsTMP::WriteClosedCards);
    DeckManagerEvents::OnDeckRemainingClosedCardsSpend.AddListener(this, &RemainingDeckCardsTMP::OnDeckRemainingClosedCardsSpend);
    WriteClosedCards();
}

void RemainingDeckCardsTMP::OnDeactivate() {
    DeckManagerEvents::OnNewCardOpenedFromDeck.RemoveListener(this, &RemainingDeckCardsTMP::WriteClosedCards);
    DeckManagerEvents::OnDeckRemainingClosedCardsSpend.RemoveListener(this, &RemainingDeckCardsTMP::OnDeckRemainingClosedCardsSpend);
}

void RemainingDeckCardsTMP::WriteClosedCards() {
    if (const Cards::DeckManager* deck = Deck.Get()) WriteCount(static_cast<int>(deck->GetClosedCardsInDeck().size()));
}

void RemainingDeckCardsTMP::OnDeckRemainingClosedCardsSpend(int count) { WriteCount(count); }

}  // namespace UI::InGame::Texts
