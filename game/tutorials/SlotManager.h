#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
namespace Cards {
class DeckManager;
class WildCardSlot;
}  // namespace Cards

namespace Tutorials {

// Decides, before the level's first frame, which of the deck, the discard slot and the wild
// card slot a player of this progress has in play.
class SlotManager : public engine::Component {
public:
    static constexpr int DeckSlotActivateLevel = 5;
    static constexpr int DiscardSlotActivateLevel = 10;

    // --- set in the scene
    engine::Ref<Cards::DeckManager> DeckSlot;
    engine::Ref<Cards::WildCardSlot> WildCardSlot;
    engine::Ref<engine::SceneObject> DiscardSlot;  // the discard slot's root object

protected:
    // The deck below 5 levels played, the discard slot below 10; the wild card slot until the
    // first wild card hint has run, unless the player already owns wild cards.
    void OnStart() override;
};

}  // namespace Tutorials
