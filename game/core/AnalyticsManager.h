#pragma once
#include <functional>
#include <string>

#include "game/core/PersistentSingleton.h"
#include "services/Parameters.h"

namespace Core {

// Answers the player's A/B group and turns game moments into analytics reports: a level's
// start, success and failure, the tutorial's start and end, each visit of the room screen and
// its introduction speech. Each report is also written to the diagnostic log, one more line per
// parameter. Created before the first scene from "Core/AnalyticsManager"; survives scene changes.
class AnalyticsManager : public PersistentSingleton<AnalyticsManager> {
public:
    static constexpr const char* AbTestName = "CardSpriteABTest";

    // Asks the service layer on every read; nothing is cached. 1 plays with the rooms, 2 without.
    int ABTestGroup() const;

    // The level's identifier in reports: levels played x 1000 + 1, as text ("12001" for the
    // twelfth). The start and the success of one level carry the same one.
    static std::string GetAnalyticsLevel();

    // The room screen's current item unlock index (0 while no item slot of the room is at its
    // top level), asked when the room screen has loaded; set by whoever builds the room screen.
    // Unset, the room counts as one with no finished slot.
    std::function<int()> CurrentItemUnlockIndex;

protected:
    void OnCreate() override;
    // Subscribes once; the reports are listened for during the whole run.
    void OnActivate() override;

private:
    void OnLevelStarted();
    void OnLevelSuccessPreLevelUp();
    void OnLevelFail();
    void OnTutorialStarted();
    void OnTutorialFinished();
    void OnPlayerLivingRoomLoaded();
    void OnIntroSpeechStarted();
    void OnIntroSpeechFinished();

    // The next level and the room shown, as the room screen's reports carry them.
    static Services::Parameters RoomScreenParameters();
    // The card manager's counts of the helpers used in this level.
    static Services::Parameters HelpersUsed();

    bool _subscribed = false;
};

}  // namespace Core
