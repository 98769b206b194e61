#pragma once
#include <glm/glm.hpp>

namespace Cards::CardComponents::Interfaces {

// Turns a card face up or face down, with or without its flip; the deck variants move the card
// to the deck's open-card spot.
class ICardOpenClose {
public:
    virtual ~ICardOpenClose() = default;
    virtual void OpenCard() = 0;
    virtual void OpenCardNoRotation() = 0;
    virtual void OpenDeckCard(const glm::vec3& deckOpenCardPos, int layerZ) = 0;
    virtual void CloseCard() = 0;
    virtual void CloseCardNoRotation() = 0;
    virtual void CloseDeckCard() = 0;
};

}  // namespace Cards::CardComponents::Interfaces
