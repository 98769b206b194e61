#pragma once
#include "engine/core/Component.h"
#include "game/cards/components/interfaces/ICardOpenClose.h"

namespace Cards {
class Card;
}

namespace Cards::CardComponents::BombCards {

// A bomb never turns over: uncovering it removes it from the table at once.
class BombCardOpenClose : public engine::Component, public Interfaces::ICardOpenClose {
public:
    void OpenCard() override;
    void OpenCardNoRotation() override {}
    void OpenDeckCard(const glm::vec3&, int) override {}
    void CloseCard() override {}
    void CloseCardNoRotation() override {}
    void CloseDeckCard() override {}

protected:
    // Takes the card.
    void OnCreate() override;

private:
    Card* _myCard = nullptr;
};

}  // namespace Cards::CardComponents::BombCards
