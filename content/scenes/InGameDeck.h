#pragma once

namespace engine {
class World;
}

namespace content {

// The deck, the wild card slot and the streak counter of the level scene.
struct InGameDeck {
    // Objects the level scene lays out; the deck and the slot move in on them.
    static constexpr const char* DeckName = "Deck";
    static constexpr const char* DeckOpenCardPlaceName = "DeckOpenCardPlace";
    static constexpr const char* WildCardSlotName = "WildCardSlot";
    // Objects made here.
    static constexpr const char* DeckCardStartPointName = "DeckCardStartPoint";
    static constexpr const char* AddRewardedCardsName = "AddRewardedCards";
    static constexpr const char* ComboManagerName = "ComboManager";
    static constexpr const char* PlaceName = "DeckPlace";
    static constexpr const char* CounterBadgeName = "CounterBadge";
    static constexpr const char* CounterName = "Counter";
    static constexpr const char* GlowName = "Glow";
};

// Puts the deck on "Deck" (its open-card spot is "DeckOpenCardPlace"), the wild card slot on
// "WildCardSlot", and a combo manager beside them. The deck's cards fly in from the height
// `cardsComeFrom`, out of sight. A missing object is logged and its part left out.
void AddDeckAndWildCardSlot(engine::World& world, float cardsComeFrom);

}  // namespace content
