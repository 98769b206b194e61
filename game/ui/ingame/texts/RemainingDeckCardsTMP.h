#pragma once
#include "engine/core/Ref.h"
#include "game/ui/ingame/texts/CounterTmp.h"

namespace Cards {
class DeckManager;
}

namespace UI::InGame::Texts {

// The number of closed cards left in the deck, on the deck's place.
class RemainingDeckCardsTMP : public CounterTmp {
public:
    engine::Ref<Cards::DeckManager> Deck;  // set in the scene

protected:
    // Writes the count as it is now.
    void OnCreate() override;
    // Follows the deck while shown: each card it opens or gives up.
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void WriteClosedCards();
    void OnDeckRemainingClosedCardsSpend(int count);
};

}  // namespace UI::InGame::Texts
