#pragma once
#include "engine/core/Component.h"
#include "game/cards/components/interfaces/ICardReturner.h"

namespace Cards {
class Card;
}

namespace Cards::CardComponents {

// The card's resting pose: records it and puts the card back into it, at once.
class CardReturner : public engine::Component, public Interfaces::ICardReturner {
public:
    void SetCurrentAsInitTrans() override;
    void ReturnBackToInit() override;

protected:
    // Takes the card.
    void OnCreate() override;

    Card* _myCard = nullptr;
};

}  // namespace Cards::CardComponents
