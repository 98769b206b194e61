/*
 * Turns level, tutorial and room screen events into analytics reports, each written to the log
 * before it goes to the service. A handler builds the level text and any parameter list first and
 * gives the same values to both, so the two copies agree. Level, room and helper counts are read
 * from the other managers when the event fires, with a fallback where a manager is absent.
 * Subscribing depends on the singleton claim made in OnCreate, so that step has to come before
 * OnActivate.
 */
#include "game/core/AnalyticsManager.h"

#include <cstdint>
#include <variant>

#include "engine/platform/Log.h"
#include "game/cards/CardManager.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/MainMenuUIEvents.h"
#include "game/progress/PlayerManager.h"
#include "services/Analytics.h"

namespace Core {

using Events::CoreEvents;
using Services::Analytics;
using Services::Parameters;
using UI::MainMenu::Events::MainMenuUIEvents;

namespace {

// A 64-bit factor: 3,000,000 levels played gives 3,000,000,001, which a 32-bit int cannot hold.
constexpr std::int64_t LevelsPlayedFactor = 1000;

// Tries int first and takes anything else as a string; std::get throws if the value holds neither.
std::string TextOf(const Services::ParameterValue& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    return std::get<std::string>(value);
}

// The log's copy of a report: its headline, then each parameter as key and value side by side.
void LogReport(const std::string& headline, const Parameters& parameters = {}) {
    engine::Log::Info(headline);
    // Nothing is put between the two: the key "discarded" with the value 2 is logged as
    // "discarded2".
    for (const auto& [key, value] : parameters) engine::Log::Info(key + TextOf(value));
}

}  // namespace

int AnalyticsManager::ABTestGroup() const { return Analytics::GetGroupForABTest(AbTestName); }

std::string AnalyticsManager::GetAnalyticsLevel() {
    // Read afresh at each call, so a report carries the count as it stands when its event fires.
    const int played = PlayerManager::Instance ? PlayerManager::Instance->GetTotalLevelsPlayed() : PlayerManager::FirstLevelIndex;
    // Wide enough for any count a save file may hold.
    return std::to_string(static_cast<std::int64_t>(played) * LevelsPlayedFactor + 1);
}

// The result of the claim is not kept; OnActivate finds out who won by comparing Instance with
// this.
void AnalyticsManager::OnCreate() { ClaimInstance(); }

void AnalyticsManager::OnActivate() {
    // An instance that lost the claim must not listen, or each moment would be reported twice. The
    // flag prevents the same doubling when the winner is activated again.
    if (Instance != this || _subscribed) return;
    _subscribed = true;
    CoreEvents::OnLevelStarted.AddListener(this, &AnalyticsManager::OnLevelStarted);
    CoreEvents::OnLevelSuccessPreLevelUp.AddListener(this, &AnalyticsManager::OnLevelSuccessPreLevelUp);
    CoreEvents::OnLevelFail.AddListener(this, &AnalyticsManager::OnLevelFail);
    CoreEvents::OnTutorialStarted.AddListener(this, &AnalyticsManager::OnTutorialStarted);
    CoreEvents::OnTutorialFinished.AddListener(this, &AnalyticsManager::OnTutorialFinished);
    CoreEvents::OnPlayerLivingRoomLoaded.AddListener(this, &AnalyticsManager::OnPlayerLivingRoomLoaded);
    MainMenuUIEvents::OnIntroSpeechStarted.AddListener(this, &AnalyticsManager::OnIntroSpeechStarted);
    MainMenuUIEvents::OnIntroSpeechFinished.AddListener(this, &AnalyticsManager::OnIntroSpeechFinished);
}

Parameters AnalyticsManager::HelpersUsed() {
    // Without a card manager the three keys are still sent, each with 0, so the shape of the
    // report does not change.
    const Cards::CardManager* cards = Cards::CardManager::Instance;
    if (!cards) engine::Log::Warning("A level ended with no card manager; its helpers are reported as unused");
    return {{"deckCard_used", cards ? cards->TotalDeckCardUsed : 0},
            {"wildCard_used", cards ? cards->TotalWildCardUsed : 0},
            {"discarded", cards ? cards->TotalDiscardUsed : 0}};
}

Parameters AnalyticsManager::RoomScreenParameters() {
    const int room = PlayerManager::Instance ? PlayerManager::Instance->GetCurrentMetaGame() : PlayerManager::FirstLivingRoomIndex;
    return {{"nextInGameLevel", GetAnalyticsLevel()}, {"currentRoomIndex", room}};
}

void AnalyticsManager::OnLevelStarted() {
    const std::string level = GetAnalyticsLevel();
    LogReport("Level Started: " + level);
    Analytics::LogLevelStarted(level);
}

void AnalyticsManager::OnLevelSuccessPreLevelUp() {
    const std::string level = GetAnalyticsLevel();
    const Parameters parameters = HelpersUsed();
    LogReport("Level Success: " + level, parameters);
    Analytics::LogLevelSucceeded(level, 0, parameters);
}

void AnalyticsManager::OnLevelFail() {
    const std::string level = GetAnalyticsLevel();
    Parameters parameters = HelpersUsed();
    const Cards::CardManager* cards = Cards::CardManager::Instance;
    // Added after the three helper counts, so only a failed level carries this fourth parameter.
    parameters.emplace_back("card_remained", cards ? cards->GetRemainingCardsInTableCount() : 0);
    LogReport("Level Failed: " + level, parameters);
    Analytics::LogLevelFailed(level, 0, parameters);
}

void AnalyticsManager::OnTutorialStarted() {
    LogReport("InGameTutorialStarted");
    Analytics::LogEvent("InGameTutorialStarted");
}

void AnalyticsManager::OnTutorialFinished() {
    LogReport("InGameTutorialFinished");
    Analytics::LogEvent("InGameTutorialFinished");
}

void AnalyticsManager::OnPlayerLivingRoomLoaded() {
    Parameters parameters = RoomScreenParameters();
    // The report counts from 1: index 3 is sent as 4, and an unset callback as 1. The test is
    // needed because calling an empty std::function throws.
    parameters.emplace_back("currentMetaItemIndex", (CurrentItemUnlockIndex ? CurrentItemUnlockIndex() : 0) + 1);
    LogReport("Meta Loaded: " + GetAnalyticsLevel(), parameters);
    Analytics::LogEvent("MetaLoaded", parameters);
}

void AnalyticsManager::OnIntroSpeechStarted() {
    // The level goes to the service only as a parameter here; the log shows it in the headline as
    // well.
    const Parameters parameters = RoomScreenParameters();
    LogReport("IntroSpeechStarted: " + GetAnalyticsLevel(), parameters);
    Analytics::LogEvent("IntroSpeechStarted", parameters);
}

void AnalyticsManager::OnIntroSpeechFinished() {
    const Parameters parameters = RoomScreenParameters();
    LogReport("IntroSpeechFinished: " + GetAnalyticsLevel(), parameters);
    Analytics::LogEvent("IntroSpeechFinished", parameters);
}

}  // namespace Core
