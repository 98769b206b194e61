#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/cards/components/interfaces/ICardOpenClose.h"
#include "game/core/Sounds.h"

namespace engine {
class Transform;
}
namespace Cards {
class Card;
}

namespace Cards::CardComponents {

// Opening and closing of plain, ascending and descending cards: the face flag and the resting
// orientation change together, and the card flips over (and lifts, when opening) to show it.
class CardOpenClose : public engine::Component, public Interfaces::ICardOpenClose {
public:
    static constexpr float CardOpenCloseAnimDuration = 0.15f;
    static constexpr float OpenedRotY = 0.0f;
    static constexpr float ClosedRotY = 180.0f;
    static constexpr float OpenDeckCardAnimDuration = 0.15f;

    engine::Transform* MyTransform = nullptr;

    void OpenCard() override;
    void OpenCardNoRotation() override;
    // Flips while flying to the deck's open-card spot, over an arc one unit nearer the viewer.
    void OpenDeckCard(const glm::vec3& deckOpenCardPos, int layerZ) override;
    void CloseCard() override;
    void CloseCardNoRotation() override;
    // Marks the card closed only: it keeps its face-up look under the deck's newer open card.
    void CloseDeckCard() override;

    // Resting angles (x, y, z) face up are (x, 0, -z): half a turn about the card's own y axis
    // mirrors its tilt in the table's plane.
    static glm::vec3 OpenedRotation(const glm::vec3& rotation) { return {rotation.x, OpenedRotY, -rotation.z}; }
    static glm::vec3 ClosedRotation(const glm::vec3& rotation) { return {rotation.x, ClosedRotY, -rotation.z}; }

protected:
    // Takes the card and its transform.
    void OnCreate() override;

    static void PlaySound(Core::Sounds sound);
    // Turns the card about its own y axis until its y angle is the end rotation's. A flip still
    // under way stops where it is, so the new one starts from the card's present angle.
    void DoLocalRotateAddY(const glm::vec3& endRotation, float duration);

    Card* _myCard = nullptr;

private:
    engine::TweenHandle _openCardLiftSeqInstance;
    engine::TweenHandle _flip;
};

}  // namespace Cards::CardComponents
