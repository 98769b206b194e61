/*
 * Records what the game reports and asks for, and lets a test decide when each rewarded
 * advertisement ends. ShowRewardedAd puts a request at the back of a queue and AnswerNextAd takes
 * one from the front, so answers follow the order of the requests. An answer with nothing waiting
 * is kept as a failure; a request still queued counts as one while it waits.
 */
#include "services/ScriptedServices.h"

#include "engine/platform/Log.h"
#include "services/AdManager.h"

namespace Services {

namespace {
std::string Unanswered(const std::string& source) { return "The advertisement \"" + source + "\" was never answered"; }
}  // namespace

ScriptedServices::~ScriptedServices() {
    for (const auto& waiting : _waiting) engine::Log::Error(Unanswered(waiting.Source));
}

void ScriptedServices::SetRewardedAdAvailable(bool available) {
    // Repeating the current value announces nothing. The field changes before the announcement, so
    // a listener that asks IsRewardedAdAvailable gets the new value.
    if (available == _adAvailable) return;
    _adAvailable = available;
    AdManager::Instance().OnRewardedVideoAvailable.Invoke(available);
}

bool ScriptedServices::AnswerNextAd(bool rewarded) {
    if (_waiting.empty()) {
        std::string failure = std::string("An advertisement was answered (") + (rewarded ? "true" : "false") +
                              ") while none was waiting";
        engine::Log::Error(failure);
        _failures.push_back(failure);
        return false;
    }
    // The request leaves the queue before its callback runs, since the callback may call
    // ShowRewardedAd and add to the same queue.
    Waiting next = std::move(_waiting.front());
    _waiting.pop_front();
    if (next.Rewarded) next.Rewarded(rewarded);
    return true;
}

std::vector<std::string> ScriptedServices::Failures() const {
    // Works on a copy, so a request reported as unanswered now drops out of later results once it
    // is answered.
    std::vector<std::string> failures = _failures;
    for (const auto& waiting : _waiting) failures.push_back(Unanswered(waiting.Source));
    return failures;
}

int ScriptedServices::GetGroupForABTest(const std::string& abTestName) {
    GroupQueries.push_back(abTestName);
    return Group;
}

void ScriptedServices::LogEvent(const std::string& eventName, const Parameters& parameters) {
    Reports.push_back({ReportKind::Event, eventName, std::nullopt, parameters});
}

void ScriptedServices::LogLevelStarted(const std::string& levelID, const Parameters& parameters) {
    Reports.push_back({ReportKind::LevelStarted, levelID, std::nullopt, parameters});
}

void ScriptedServices::LogLevelSucceeded(const std::string& levelID, int seconds, const Parameters& parameters) {
    Reports.push_back({ReportKind::LevelSucceeded, levelID, seconds, parameters});
}

void ScriptedServices::LogLevelFailed(const std::string& levelID, int seconds, const Parameters& parameters) {
    Reports.push_back({ReportKind::LevelFailed, levelID, seconds, parameters});
}

void ScriptedServices::ShowRewardedAd(const std::string& source, std::function<void(bool)> rewarded) {
    AdRequests.push_back(source);
    _waiting.push_back({source, std::move(rewarded)});
}

}  // namespace Services
