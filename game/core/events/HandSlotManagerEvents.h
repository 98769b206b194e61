#pragma once
#include <vector>

#include "engine/core/Channel.h"

namespace Cards {
class Card;
class HandSlot;
}  // namespace Cards

namespace Cards::Events {

class HandSlotEmptied : public engine::Channel<HandSlot*> {};
class AreAllHandSlotsFull : public engine::Channel<bool> {};
class CardsInHandSlotRefreshed : public engine::Channel<const std::vector<Card*>&> {};  // the cards now in hand slots

// The row of hand slots filling and emptying.
class HandSlotManagerEvents {
public:
    HandSlotManagerEvents() = delete;

    static inline HandSlotEmptied OnHandSlotEmptied;
    static inline engine::Channel<> OnHandSlotFilled;
    static inline AreAllHandSlotsFull OnAreAllHandSlotsFull;
    static inline CardsInHandSlotRefreshed OnCardsInHandSlotRefreshed;
};

}  // namespace Cards::Events
