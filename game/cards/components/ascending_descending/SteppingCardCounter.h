#pragma once
#include "engine/core/Component.h"
#include "game/cards/CardList.h"

namespace Cards {
class Card;
}

namespace Cards::CardComponents::AscendingDescendingCards {

// A card that changes value by one step whenever another card is put into a hand slot, wrapping
// round within 2 to 1024, until it goes into a hand slot itself.
class SteppingCardCounter : public engine::Component {
public:
    static constexpr int LowestTypeID = 1;    // 2
    static constexpr int HighestTypeID = CardList::LargestRestingID;  // 1024

    void OnCardPutInHandSlot(Card* card);

protected:
    explicit SteppingCardCounter(int step) : _step(step) {}
    // Takes the card.
    void OnCreate() override;
    // Steps while active.
    void OnActivate() override;
    void OnDeactivate() override;
    void Step();

    Card* _myCard = nullptr;

private:
    int _step;
};

}  // namespace Cards::CardComponents::AscendingDescendingCards
