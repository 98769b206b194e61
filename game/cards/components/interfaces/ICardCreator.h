#pragma once
#include "game/cards/CardPlace.h"

namespace Cards {
class HandSlot;
}

namespace Cards::CardComponents::Interfaces {

// Gives a new card its type, face, place, layer and resting pose.
class ICardCreator {
public:
    virtual ~ICardCreator() = default;
    virtual void CreateSpecificCard(int typeID) = 0;
    virtual void CreateSpecificCard(int typeID, CardPlace cardPlace, bool isClosed, int layerZ) = 0;
    virtual void CreateSpecificCard(int typeID, HandSlot* thisHandSlot, CardPlace cardPlace, bool isClosed, int layerZ) = 0;
    virtual void CreateLoadedCard() = 0;
    virtual void CreateRandomCard() = 0;
    virtual void SetRandomTextureEditor() = 0;
};

}  // namespace Cards::CardComponents::Interfaces
