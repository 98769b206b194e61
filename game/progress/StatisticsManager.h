#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "game/core/PersistentSingleton.h"
#include "game/progress/StatisticsData.h"

namespace Cards {
class Card;
}

namespace Core {

// Counts what the player does over every run, the moment it happens, and keeps it in
// "Stats.sav": levels started, won and lost, the win streaks, 2048s made, gold earned and
// spent, rooms finished and time played. Every count is saved at once; the time played is
// saved with each count and at least every SaveInterval seconds, so a run cut short loses less
// than that. The tutorial's lessons count only as time played.
// Created before the first scene from "Core/StatisticsManager"; survives scene changes.
class StatisticsManager : public PersistentSingleton<StatisticsManager> {
public:
    static constexpr float SaveInterval = 30.0f;

    // The statistics as they stand, the time played up to this moment included.
    SavingSystems::StatisticsData GetStatistics() const;

protected:
    // Claims the instance, reads the file (zero for a new player or a damaged file), notes the
    // player's gold and starts keeping the time.
    void OnCreate() override;
    // Subscribes once; counts for the whole run.
    void OnActivate() override;

private:
    void OnLevelStarted();
    void OnLevelSuccess();
    void OnLevelFail();
    void OnPreCardComplete(Cards::Card* card);
    void OnPlayerLoaded();
    void OnPlayerGoldSet(int gold);
    void OnRoomFinished();

    // One more, saved at once.
    void Count(int& count);
    void Save();
    engine::Routine KeepTimePlayed();
    int SecondsPlayedNow() const;

    SavingSystems::StatisticsData _statistics;
    int _knownGold = 0;
    // The world time at which _statistics.SecondsPlayed was last brought up to date.
    double _timeMark = 0.0;
    bool _subscribed = false;
};

}  // namespace Core
