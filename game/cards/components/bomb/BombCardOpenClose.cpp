/*
 * Opening a bomb goes straight to DestroyThisCard, with no flip and no open state set here.
 */
#include "game/cards/components/bomb/BombCardOpenClose.h"

#include "engine/core/World.h"
#include "game/cards/Card.h"

namespace Cards::CardComponents::BombCards {

void BombCardOpenClose::OnCreate() { _myCard = GetComponent<Card>(); }

void BombCardOpenClose::OpenCard() { _myCard->DestroyThisCard(); }

}  // namespace Cards::CardComponents::BombCards
