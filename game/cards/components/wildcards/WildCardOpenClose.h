#pragma once
#include "game/cards/components/CardOpenClose.h"

namespace Cards::CardComponents::WildCards {

// A wild card never turns over: opening and closing only change its face flag, an uncovered
// wild card on the table is handed to the deck, and a deck wild card slides straight to the
// open-card spot. Once a card has merged into it, it closes like an ordinary card.
class WildCardOpenClose : public CardOpenClose {
public:
    void OpenCard() override;
    void OpenCardNoRotation() override;
    void OpenDeckCard(const glm::vec3& deckOpenCardPos, int layerZ) override;
    void CloseCard() override;
    // The same as CloseCard: an unmerged wild card has nothing to turn.
    void CloseCardNoRotation() override;
};

}  // namespace Cards::CardComponents::WildCards
