#pragma once
#include <vector>

#include "game/cards/CardType.h"
#include "game/core/PersistentSingleton.h"

namespace Cards {

// The card type catalogue, indexed by TypeID: which face every card type shows. Two catalogues
// exist, one per A/B group; the active one is picked once per run.
class CardList : public Core::PersistentSingleton<CardList> {
public:
    static constexpr int Card2048ID = 11;              // the 2048, which completes and leaves play at once
    static constexpr int LargestRestingID = Card2048ID - 1;  // the 1024, the largest value a card lies with
    static constexpr int WildCardID = 13;
    static constexpr int CatalogueSize = 17;  // types 0 to 16

    engine::TexturePtr EditorRandomCardTexture;
    std::vector<CardType> CardTypes;
    std::vector<CardType> TestACardTypes;
    std::vector<CardType> TestBCardTypes;

    // True when the active catalogue has an entry for the type.
    bool HasType(int typeID) const { return typeID >= 0 && typeID < static_cast<int>(CardTypes.size()); }

protected:
    void OnCreate() override { ClaimInstance(); }
    // Picks the catalogue of the player's group.
    void OnStart() override;
};

}  // namespace Cards
