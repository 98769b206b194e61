/*
 * Keeps a bomb's countdown, driven by two card events that are heard only while the component is
 * active. Both handlers end in SpendRemainingMoves, which lowers the count, redraws the label and
 * then checks for the end of the level.
 */
#include "game/cards/components/bomb/BombCardCounter.h"

#include <string>

#include "game/cards/LevelManager.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/CoreEvents.h"

namespace Cards::CardComponents::BombCards {

using Events::CardEvents;

void BombCardCounter::OnActivate() {
    CardEvents::OnCardUsedFromTable.AddListener(this, &BombCardCounter::OnCardUsedFromTable);
    CardEvents::OnCardUsedFromDeck.AddListener(this, &BombCardCounter::OnCardUsedFromDeck);
}

void BombCardCounter::OnDeactivate() {
    CardEvents::OnCardUsedFromTable.RemoveListener(this, &BombCardCounter::OnCardUsedFromTable);
    CardEvents::OnCardUsedFromDeck.RemoveListener(this, &BombCardCounter::OnCardUsedFromDeck);
}

void BombCardCounter::SetRemainingMoves(int remainingMoves) {
    RemainingMoves = remainingMoves;
    ShowRemainingMoves();
}

void BombCardCounter::SpendRemainingMoves() {
    --RemainingMoves;
    ShowRemainingMoves();
    // The test is for exactly 0, so the level fails once: a count of 2 goes to 1, then to 0 and
    // fails, and a further move to -1 does not fail it again.
    if (RemainingMoves == 0) LevelManager::FailLevel(LevelFailReason::BombWentOff);
}

void BombCardCounter::OnCardUsedFromTable(Card*) { SpendRemainingMoves(); }

void BombCardCounter::OnCardUsedFromDeck(Card*) { SpendRemainingMoves(); }

void BombCardCounter::ShowRemainingMoves() {
    // The label is optional; without one the countdown still runs.
    if (BombCounterLabel* label = CounterTMP.Get()) label->SetText(std::to_string(RemainingMoves));
}

}  // namespace Cards::CardComponents::BombCards
