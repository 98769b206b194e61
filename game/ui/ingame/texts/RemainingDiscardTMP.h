#pragma once
#include "game/ui/ingame/texts/CounterTmp.h"

namespace UI::InGame::Texts {

// The number of discards the player holds, on the discard slot.
class RemainingDiscardTMP : public CounterTmp {
protected:
    // Writes the stock as it is now.
    void OnCreate() override;
    // Follows every change of the stock while shown.
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnRemainingDiscardSet(int count);
};

}  // namespace UI::InGame::Texts
