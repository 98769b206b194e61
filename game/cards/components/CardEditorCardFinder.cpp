/*
 * Keeps a card's CardsAbove list in step with what physics finds in front of it, and turns the
 * card to match. SearchCardsAbove sweeps the box and returns raw hits, FindCardsAbove narrows them
 * to cards of higher layers and updates the list, and RefreshCardsAboveList then sets the face.
 */
#include "game/cards/components/CardEditorCardFinder.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/cards/Card.h"
#include "game/common/CorvaneExtensionMethods.h"

namespace Cards::CardComponents {

namespace {
const glm::vec3 TowardsViewer{0.0f, 0.0f, -1.0f};
}

void CardEditorCardFinder::OnCreate() { _myCard = GetComponent<Card>(); }

std::vector<engine::RaycastHit> CardEditorCardFinder::SearchCardsAbove() const {
    // The collider must exist here; FindCardsAbove checks it before calling.
    const engine::BoxCollider& box = *_myCard->MyBoxCollider;
    const engine::Transform& transform = GetTransform();
    auto hits = engine::Physics::BoxCastAll(box.WorldCenter(), CorvaneExtensionMethods::GetWorldSizeOfBounds(box, transform),
                                            TowardsViewer, transform.Rotation(), SweepDistance);
    // Hits without a collider go as well, so the caller can follow the pointer unchecked.
    std::erase_if(hits, [this](const engine::RaycastHit& hit) {
        return !hit.Collider || &hit.Collider->GetObject() == &GetObject();
    });
    return hits;
}

void CardEditorCardFinder::RefreshCardsAboveList() {
    FindCardsAbove();
    // An uncovered card in the deck keeps the face it has.
    if (!_myCard->CardsAbove.empty()) _myCard->CloseCard();
    else if (_myCard->ThisCardPlace != CardPlace::InDeck) _myCard->OpenCard();
}

void CardEditorCardFinder::FindCardsAbove() {
    std::vector<Card*> hitCards;
    // With no collider nothing is found, which empties the list below. A card on layer 3 that
    // meets cards on layers 3 and 5 keeps the one on 5.
    if (_myCard->MyBoxCollider)
        for (const engine::RaycastHit& hit : SearchCardsAbove())
            if (Card* card = hit.Collider->GetObject().GetComponent<Card>(); card && card->LayerZ > _myCard->LayerZ)
                hitCards.push_back(card);

    auto& above = _myCard->CardsAbove;
    if (hitCards.empty()) {
        above.clear();
    } else {
        // The list is updated in place, not rebuilt: with A and B known and B and C found, A goes,
        // B keeps its entry and C is added.
        std::erase_if(above, [&](const engine::Ref<Card>& card) {
            return std::find(hitCards.begin(), hitCards.end(), card.Get()) == hitCards.end();
        });
        // The check against known entries also keeps a card that was hit twice from being listed
        // twice.
        for (Card* card : hitCards)
            if (std::none_of(above.begin(), above.end(), [card](const engine::Ref<Card>& known) { return known == card; }))
                above.emplace_back(card);
        std::erase_if(above, [](const engine::Ref<Card>& card) { return !card; });
    }
}

}  // namespace Cards::CardComponents
