#pragma once
#include "engine/core/Component.h"

namespace Core {

// The ends of a level on the table. A won level first turns the deck's leftover closed cards
// into coins, then switches every card and slot off and lets the level driver pay; a failed
// level switches them off at once. Either ending happens once per level.
class LevelEndingAnimManager : public engine::Component {
public:
    // Every card of the level, the wild card slot, the discard slot, the deck and the hand row.
    static void DisableAllCardsAndSlots();

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void StartLevelSuccessAnims();
    void OnCardCoinConvertingFinished();
    void OnLevelFail();

    bool _hasEnded = false;
    bool _isConvertingDeckCards = false;
};

}  // namespace Core
