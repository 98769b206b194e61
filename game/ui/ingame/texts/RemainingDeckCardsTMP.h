#pragma once
#include "engine/core/Ref.h"
#include "game/ui/ingame/texts/CounterTmp.h"

namespace engine {
class SceneObject;
}
namespace Cards {
class DeckManager;
}

namespace UI::InGame::Texts {

// The number of closed cards left in the deck, on a badge at the deck's place. The badge shows
// from the end of the deal on, while the deck is in play.
class RemainingDeckCardsTMP : public CounterTmp {
public:
    engine::Ref<Cards::DeckManager> Deck;      // set in the scene
    engine::Ref<engine::SceneObject> Badge;    // the disc the number lies on, hidden with it

protected:
    // Hides the badge until the deal is over.
    void OnCreate() override;
    // Follows the deck while shown: the deal's end, and each card it opens or gives up.
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void ShowClosedCards();
    void OnDeckRemainingClosedCardsSpend(int count);
    void SetBadgeShown(bool shown);
};

}  // namespace UI::InGame::Texts
