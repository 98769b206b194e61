/*
 * Opens and closes a wild card by switching its state and telling the rest of the game through
 * CardEvents. The opening methods return early unless the card is closed, so a repeated call
 * raises no second event. The deck variant also moves the card, and reports completion only when
 * that move ends.
 */
#include "game/cards/components/wildcards/WildCardOpenClose.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/cards/Card.h"
#include "game/core/events/CardEvents.h"

namespace Cards::CardComponents::WildCards {

using Events::CardEvents;

void WildCardOpenClose::OpenCard() {
    if (_myCard->ThisCardPlace != CardPlace::InTable || !_myCard->IsClosed) return;
    // The state changes before the event goes out, so listeners already find the card open.
    _myCard->SetOpen();
    CardEvents::OnWildCardOpened.Invoke(_myCard);
}

void WildCardOpenClose::OpenCardNoRotation() {
    if (!_myCard->IsClosed) return;
    CardEvents::OnDeckCardStartedOpening.Invoke();
    _myCard->SetOpen();
    PlaySound(Core::Sounds::CardOpenLongSFX);
}

void WildCardOpenClose::OpenDeckCard(const glm::vec3& deckOpenCardPos, int layerZ) {
    if (!_myCard->IsClosed) return;
    CardEvents::OnDeckCardStartedOpening.Invoke();
    _myCard->SetOpen();
    // The flight can outlast the card: the Ref then tests false in the callback, and neither the
    // layer change nor the completion event follows.
    engine::Ref<Card> card(_myCard);
    engine::Sequence& flight = engine::Tweens::NewSequence();
    flight.Append(engine::Tweens::Move(*MyTransform, deckOpenCardPos, OpenDeckCardAnimDuration));
    flight.OnComplete([card, layerZ] {
        if (!card) return;
        card->SetLayerZ(layerZ);
        CardEvents::OnDeckCardCompletedOpening.Invoke();
    });
    PlaySound(Core::Sounds::CardOpenLongSFX);
}

void WildCardOpenClose::CloseCard() {
    if (_myCard->IsMerged) {
        CardOpenClose::CloseCard();
        return;
    }
    const bool onTableOrDeck = _myCard->ThisCardPlace == CardPlace::InTable || _myCard->ThisCardPlace == CardPlace::InDeck;
    if (onTableOrDeck && !_myCard->IsClosed) _myCard->SetClosed();
}

void WildCardOpenClose::CloseCardNoRotation() { CloseCard(); }

}  // namespace Cards::CardComponents::WildCards
