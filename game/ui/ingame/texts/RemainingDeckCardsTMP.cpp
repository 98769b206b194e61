/*
 * Keeps the deck's counter and its badge in step with three events. The deal's end and a newly
 * opened card carry no count, so they go through ShowClosedCards, which reads it from the deck.
 * The spend event brings its own count and goes straight to the writing step, where both paths
 * meet.
 */
#include "game/ui/ingame/texts/RemainingDeckCardsTMP.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Renderable.h"
#include "game/cards/DeckManager.h"
#include "game/core/events/CardManagerEvents.h"
#include "game/core/events/DeckManagerEvents.h"

namespace UI::InGame::Texts {

using Cards::Events::CardManagerEvents;
using Cards::Events::DeckManagerEvents;

void RemainingDeckCardsTMP::OnCreate() {
    CounterTmp::OnCreate();
    SetBadgeShown(false);
}

void RemainingDeckCardsTMP::OnActivate() {
    CardManagerEvents::OnCardDeliveringFinished.AddListener(this, &RemainingDeckCardsTMP::ShowClosedCards);
    DeckManagerEvents::OnNewCardOpenedFromDeck.AddListener(this, &RemainingDeckCardsTMP::ShowClosedCards);
    DeckManagerEvents::OnDeckRemainingClosedCardsSpend.AddListener(this, &RemainingDeckCardsTMP::OnDeckRemainingClosedCardsSpend);
}

void RemainingDeckCardsTMP::OnDeactivate() {
    CardManagerEvents::OnCardDeliveringFinished.RemoveListener(this, &RemainingDeckCardsTMP::ShowClosedCards);
    DeckManagerEvents::OnNewCardOpenedFromDeck.RemoveListener(this, &RemainingDeckCardsTMP::ShowClosedCards);
    DeckManagerEvents::OnDeckRemainingClosedCardsSpend.RemoveListener(this, &RemainingDeckCardsTMP::OnDeckRemainingClosedCardsSpend);
}

void RemainingDeckCardsTMP::ShowClosedCards() {
    // Without a deck neither number nor badge is touched.
    if (const Cards::DeckManager* deck = Deck.Get()) OnDeckRemainingClosedCardsSpend(static_cast<int>(deck->GetClosedCardsInDeck().size()));
}

void RemainingDeckCardsTMP::OnDeckRemainingClosedCardsSpend(int count) {
    const Cards::DeckManager* deck = Deck.Get();
    // Asked anew at each update, so a disabled deck loses its badge at the next event; the number
    // is written even then.
    SetBadgeShown(deck && !deck->IsDisabled());
    WriteCount(count);
}

void RemainingDeckCardsTMP::SetBadgeShown(bool shown) {
    // Switches the renderers and not the object, so the badge's object stays active while unseen.
    if (engine::SceneObject* badge = Badge.Get())
        for (engine::Renderable* picture : badge->GetComponentsInChildren<engine::Renderable>(true)) picture->SetEnabled(shown);
}

}  // namespace UI::InGame::Texts
