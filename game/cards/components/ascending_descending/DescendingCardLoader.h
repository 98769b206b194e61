#pragma once
#include "game/cards/components/ascending_descending/CounterCardLoader.h"

namespace Cards::CardComponents::AscendingDescendingCards {

// The loader of descending cards.
class DescendingCardLoader final : public CounterCardLoader {};

}  // namespace Cards::CardComponents::AscendingDescendingCards
