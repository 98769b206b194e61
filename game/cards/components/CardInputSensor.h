#pragma once
#include "engine/core/Component.h"
#include "game/cards/components/interfaces/ICardInputSensor.h"

namespace engine {
class Transform;
}
namespace Cards {
class Card;
}
namespace Cards::Events {
class CardInternalEvents;
}

namespace Cards::CardComponents {

// The player's hands on one card: a press lifts an open card and makes it follow the pointer,
// every frame of the drag lights up the slot under it, and the release drops it. The table gate
// must be open, and the card neither frozen nor locked.
class CardInputSensor : public engine::Component, public Interfaces::ICardInputSensor {
public:
    static constexpr const char* HandSlotTag = "HandSlot";
    static constexpr const char* DiscardSlotTag = "DiscardSlot";

    // The card no longer reacts to the pointer (a completed 2048).
    void DisableScript() override { SetEnabled(false); }

    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

protected:
    // Takes the card, its notices and its transform.
    void OnCreate() override;
    // Lifts the card in front of everything and straightens it.
    virtual void OnMouseDownOnMe();

    Card* _myCard = nullptr;
    Events::CardInternalEvents* _myCardInternalEvents = nullptr;
    engine::Transform* _myTransform = nullptr;

private:
    // Drops the card, then tells its lessons.
    void OnMouseUpOnMe();
    // The gate is open and the card may move; pressing and letting go also need it face up.
    bool Accepts(bool needsOpen) const;
    // The instance id of the slot under the card that should light up, 0 for none.
    int HoveredSlotID() const;

    // Set by an accepted press: only a card that was picked up is dragged and dropped.
    bool _isPicked = false;
};

}  // namespace Cards::CardComponents
