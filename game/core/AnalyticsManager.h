#pragma once
#include "game/core/PersistentSingleton.h"

namespace Core {

// Answers the player's A/B group and turns game moments into analytics reports.
class AnalyticsManager : public PersistentSingleton<AnalyticsManager> {
public:
    static constexpr const char* AbTestName = "CardSpriteABTest";

    // Asks the service layer on every read; nothing is cached. 1 plays with the rooms, 2 without.
    int ABTestGroup() const;

protected:
    void OnCreate() override;
};

}  // namespace Core
