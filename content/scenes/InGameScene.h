#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class World;
}

namespace content {

// The level screen "InGame": the table camera over the felt, the dealing point, the level
// driver, the card registry and the input gate, the row of hand slots, the discard slot, the
// places of the deck and the wild card slot, and the screen's top bar.
struct InGameScene {
    static constexpr const char* MainCameraName = "Main Camera";
    static constexpr const char* BackgroundName = "InGameBackGround";
    static constexpr const char* CardsStartPointName = "CardsStartPoint";
    static constexpr const char* HandSlotManagerName = "HandSlotManager";
    static constexpr const char* DiscardSlotName = "DiscardSlot";
    static constexpr const char* DeckName = "Deck";
    static constexpr const char* DeckOpenCardPlaceName = "DeckOpenCardPlace";
    static constexpr const char* WildCardSlotName = "WildCardSlot";
    static constexpr const char* CanvasName = "InGameCanvas";
    static constexpr const char* BackButtonName = "BackBut";
    static constexpr int HandSlotCount = 4;

    // A place beside or below the table, in world units.
    struct Place {
        const char* Name;
        glm::vec2 Centre;
        glm::vec2 Size;
    };
    // The deck, its open card, the wild card and discard slots and the hand slots: where no
    // card of a level may lie.
    static std::vector<Place> Places();

    // The table camera over the felt.
    static void BuildCamera(engine::World& world);
    // The table without a level: the input gate, the hand slots, the discard slot, the deck,
    // the wild card slot and the combo manager. The tutorial scene is laid on it too.
    static void BuildTable(engine::World& world);
};

// Registers the scene under its name.
void RegisterInGameScene();

}  // namespace content
