#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/cards/components/bomb/BombCounterLabel.h"

namespace Cards {
class Card;
}

namespace Cards::CardComponents::BombCards {

// The bomb's countdown: every card that leaves the table or the deck costs one move, and the
// level fails on the move that reaches exactly 0.
class BombCardCounter : public engine::Component {
public:
    int RemainingMoves = 0;
    engine::Ref<BombCounterLabel> CounterTMP;

    int GetRemainingMoves() const { return RemainingMoves; }
    void SetRemainingMoves(int remainingMoves);
    void SpendRemainingMoves();
    void OnCardUsedFromTable(Card* card);
    void OnCardUsedFromDeck(Card* card);

protected:
    // Counts while active: a switched-off bomb (a level that has ended) counts no more.
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void ShowRemainingMoves();
};

}  // namespace Cards::CardComponents::BombCards
