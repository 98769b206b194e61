#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/cards/CardEditorType.h"
#include "game/cards/CardPlace.h"

namespace Cards {
class Card;
class HandSlot;
}  // namespace Cards

namespace Tutorials {

// An invisible placeholder below a lesson: one card the lesson lays out, where it lies and the
// step from which it may be played.
class TutorialCardData : public engine::Component {
public:
    // --- set in the scene
    Cards::CardPlace CardPlace = Cards::CardPlace::InTable;
    engine::Ref<Cards::HandSlot> MyHandSlot;  // for a card in hand
    int TutorialStep = 1;                     // 1: playable from the start

    Cards::Card* GetRuntimeCard() const { return _runtimeCard.Get(); }
    void SetRuntimeCard(Cards::Card* runtimeCard) { _runtimeCard = runtimeCard; }
    int GetTutorialStep() const { return TutorialStep; }
    const glm::vec3& GetPos() const { return _initPos; }
    const glm::vec3& GetEulRot() const { return _initEulRot; }
    Cards::CardEditorType GetCardEditorType() const { return _cardEditorType; }
    void SetCardEditorType(Cards::CardEditorType cardEditorType) { _cardEditorType = cardEditorType; }
    Cards::CardPlace GetCardPlace() const { return CardPlace; }
    Cards::HandSlot* GetHandSlot() const { return MyHandSlot.Get(); }

protected:
    // Takes the placeholder's world pose.
    void OnCreate() override;

private:
    Cards::CardEditorType _cardEditorType = Cards::CardEditorType::C2;
    glm::vec3 _initPos{0.0f};
    glm::vec3 _initEulRot{0.0f};
    engine::Ref<Cards::Card> _runtimeCard;
};

}  // namespace Tutorials
