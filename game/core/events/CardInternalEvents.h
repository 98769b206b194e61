#pragma once
#include "engine/core/Channel.h"
#include "engine/core/Component.h"

namespace Cards {
class Card;
}

namespace Cards::Events {

class MergedTo : public engine::Channel<Card*> {};    // the card that this card merged into
class MergedWith : public engine::Channel<Card*> {};  // the card that merged into this one

// One card's own notices, for the lessons that script that card; they die with the card.
class CardInternalEvents : public engine::Component {
public:
    engine::Channel<> OnMouseUpOnMe;
    engine::Channel<> OnMouseDownOnMe;
    MergedTo OnMergedTo;
    MergedWith OnMergedWith;
    engine::Channel<> OnDestroyed;
    engine::Channel<> OnPutInHandSlot;
};

}  // namespace Cards::Events
