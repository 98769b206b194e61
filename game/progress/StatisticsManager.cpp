/*
 * Turns game events into counts and writes the whole record after each change. Handlers change a
 * field and end in Save, which first folds the time since _timeMark into SecondsPlayed, so the
 * time is current in every write. A looping routine calls Save too, for stretches without events.
 * Gold arrives as a balance, so it is counted by comparing it with _knownGold.
 */
#include "game/progress/StatisticsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "game/common/CorvaneExtensionMethods.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/CoreEvents.h"
#include "game/progress/PlayerManager.h"
#include "game/progress/SavingSystem.h"
#include "game/tutorials/TutorialPresence.h"

namespace Core {

using Events::CoreEvents;
using SavingSystems::SavingSystem;
using SavingSystems::StatisticsData;

namespace {

// The amount is 64-bit because the difference between two int balances may not fit an int.
void Add(int& count, int64_t amount) { count = CorvaneExtensionMethods::SaturatingSum(count, amount); }

}  // namespace

void StatisticsManager::OnCreate() {
    // An object that fails to claim the instance reads nothing and starts no routine.
    if (!ClaimInstance()) return;
    if (auto saved = SavingSystem::ReadStatistics(SavingSystem::GetStatisticsSavePath())) _statistics = *saved;
    // Taken as the baseline, so gold the player already owns is not counted as earned at the next
    // change.
    if (PlayerManager::Instance) _knownGold = PlayerManager::Instance->GetGold();
    _timeMark = GetWorld().Time();
    StartRoutine(KeepTimePlayed());
}

void StatisticsManager::OnActivate() {
    // The flag keeps a second activation from adding the same listeners again.
    if (Instance != this || _subscribed) return;
    _subscribed = true;
    CoreEvents::OnLevelStarted.AddListener(this, &StatisticsManager::OnLevelStarted);
    CoreEvents::OnLevelSuccess.AddListener(this, &StatisticsManager::OnLevelSuccess);
    CoreEvents::OnLevelFail.AddListener(this, &StatisticsManager::OnLevelFail);
    CoreEvents::OnPlayerLoaded.AddListener(this, &StatisticsManager::OnPlayerLoaded);
    CoreEvents::OnPlayerGoldSet.AddListener(this, &StatisticsManager::OnPlayerGoldSet);
    CoreEvents::OnRoomFinished.AddListener(this, &StatisticsManager::OnRoomFinished);
    Cards::Events::CardEvents::OnPreCardComplete.AddListener(this, &StatisticsManager::OnPreCardComplete);
}

StatisticsData StatisticsManager::GetStatistics() const {
    StatisticsData now = _statistics;
    now.SecondsPlayed = SecondsPlayedNow();
    return now;
}

// --- the counts

void StatisticsManager::OnLevelStarted() { Count(_statistics.LevelsStarted); }

void StatisticsManager::OnLevelSuccess() {
    // The streaks change before Count, whose Save then writes them in the same record as the win.
    Add(_statistics.WinStreak, 1);
    _statistics.BestWinStreak = std::max(_statistics.BestWinStreak, _statistics.WinStreak);
    Count(_statistics.LevelsWon);
}

void StatisticsManager::OnLevelFail() {
    _statistics.WinStreak = 0;
    Count(_statistics.LevelsLost);
}

// The lessons' 2048s are the tutorial's, not the player's.
void StatisticsManager::OnPreCardComplete(Cards::Card*) {
    if (!Tutorials::IsTutorialRunning()) Count(_statistics.CardsCompleted);
}

void StatisticsManager::OnRoomFinished() { Count(_statistics.RoomsFinished); }

void StatisticsManager::OnPlayerLoaded() {
    // A loaded balance only moves the baseline; it is neither earned nor spent.
    if (PlayerManager::Instance) _knownGold = PlayerManager::Instance->GetGold();
}

void StatisticsManager::OnPlayerGoldSet(int gold) {
    // Widened before subtracting. From 100 to 70 the change is -30, which adds 30 to GoldSpent.
    const int64_t change = static_cast<int64_t>(gold) - _knownGold;
    _knownGold = gold;
    if (change == 0) return;
    if (change > 0) Add(_statistics.GoldEarned, change);
    else Add(_statistics.GoldSpent, -change);
    Save();
}

void StatisticsManager::Count(int& count) {
    Add(count, 1);
    Save();
}

// --- keeping them

int StatisticsManager::SecondsPlayedNow() const {
    // Held at 0 so a world time behind the mark cannot lower the count.
    const double elapsed = std::max(0.0, GetWorld().Time() - _timeMark);
    return CorvaneExtensionMethods::SaturatingSum(_statistics.SecondsPlayed, static_cast<int64_t>(std::floor(elapsed)));
}

void StatisticsManager::Save() {
    // Whole seconds move into the count; the part of a second left over stays to be counted.
    const int seconds = SecondsPlayedNow();
    // Must come before SecondsPlayed is overwritten, as the difference is the whole seconds just
    // taken. With 40 stored, the mark at 100.0 and the time at 112.7, the count becomes 52 and the
    // mark 112.0.
    _timeMark += seconds - _statistics.SecondsPlayed;
    _statistics.SecondsPlayed = seconds;
    SavingSystem::SaveStatistics(_statistics);
}

engine::Routine StatisticsManager::KeepTimePlayed() {
    while (true) {
        // The wait comes first, as the file has just been read when the routine starts.
        co_await engine::Seconds{SaveInterval};
        Save();
    }
}

}  // namespace Core
