#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Cards {

class Card;
class HandSlot;

// The row of hand slots below the table: keeps the list of cards in hand in slot order and
// tells whether every slot is full. A full row is no loss; the level goes on.
class HandSlotManager : public engine::Component {
public:
    // The row of the running scene; null when there is none.
    static inline HandSlotManager* Instance = nullptr;

    // Every active hand slot below the manager, in scene order, collected when created.
    std::vector<engine::Ref<HandSlot>> MyHandSlots;

    const std::vector<engine::Ref<HandSlot>>& GetHandSlots() const { return MyHandSlots; }
    // The live list, rebuilt in place whenever a slot fills or empties.
    const std::vector<Card*>& GetCardsInHand() const { return _cardsInHand; }
    void UnlockHandSlots();
    // index counts from 0 in scene order.
    void LockHandSlot(int index);
    // Empties every slot, in order, one notice each.
    void ResetHandSlots();

protected:
    // Becomes the row and collects its slots.
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    // A locked empty slot counts as not full.
    bool IsHandSlotsFull() const;
    void RefreshCardsInHandList();
    void OnHandSlotEmptied(HandSlot* slot);
    void OnHandSlotFilled();

    std::vector<Card*> _cardsInHand;
};

}  // namespace Cards
