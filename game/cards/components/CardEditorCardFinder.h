#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"
#include "game/cards/components/interfaces/ICardEditorCardFinder.h"

namespace Cards {
class Card;
}

namespace Cards::CardComponents {

// Works out, once at the end of the deal, which cards lie on this one: every card of a higher
// layer whose box meets this card's box swept towards the viewer. Equal layers never cover.
class CardEditorCardFinder : public engine::Component, public Interfaces::ICardEditorCardFinder {
public:
    static constexpr float SweepDistance = 100.0f;

    // Fills the card's covers and turns it face down when covered, face up otherwise.
    void RefreshCardsAboveList() override;
    // Fills the card's covers only, leaving its face as it is: the level editor shows covers
    // without playing them (an uncovered bomb would go off).
    void FindCardsAbove();

protected:
    // Takes the card.
    void OnCreate() override;

private:
    // Every collider that the card's own box meets on its way towards the viewer, except its own.
    std::vector<engine::RaycastHit> SearchCardsAbove() const;

    Card* _myCard = nullptr;
};

}  // namespace Cards::CardComponents
