#pragma once
#include "game/ui/ingame/texts/CounterTmp.h"

namespace UI::InGame::Texts {

// "LEVEL 12" above the table: the player's count of levels played, not the level file's number.
class CurrentLevelTmp : public CounterTmp {
public:
    static constexpr const char* LevelText = "LEVEL ";

protected:
    // Writes the level once.
    void OnCreate() override;
    // Rewrites it whenever the player file is read while the label is shown.
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnPlayerLoaded();
};

}  // namespace UI::InGame::Texts
