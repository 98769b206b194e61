#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/ServiceProvider.h"

namespace Services {

// A service provider for tests: the test sets the group and the availability, decides when and
// how each advertisement ends, and reads back every call the game made.
class ScriptedServices : public ServiceProvider {
public:
    enum class ReportKind { Event, LevelStarted, LevelSucceeded, LevelFailed };
    struct Report {
        ReportKind Kind;
        std::string Name;  // event name or level identifier
        std::optional<int> Seconds;
        Parameters Values;
    };

    // Requests still waiting at the end are logged as failures.
    ~ScriptedServices() override;

    int Group = 1;
    std::vector<std::string> GroupQueries;  // A/B test names asked for, in order
    std::vector<Report> Reports;
    std::vector<std::string> AdRequests;  // sources, in order

    // Switches availability; becoming available is announced on AdManager's channel.
    void SetRewardedAdAvailable(bool available);
    // Answers the oldest unanswered advertisement; false (and a failure) when none is waiting.
    bool AnswerNextAd(bool rewarded);
    size_t UnansweredAdCount() const { return _waiting.size(); }
    // Every breach of the one-answer-per-request rule so far, plus the requests still waiting.
    std::vector<std::string> Failures() const;

    int GetGroupForABTest(const std::string& abTestName) override;
    void LogEvent(const std::string& eventName, const Parameters& parameters) override;
    void LogLevelStarted(const std::string& levelID, const Parameters& parameters) override;
    void LogLevelSucceeded(const std::string& levelID, int seconds, const Parameters& parameters) override;
    void LogLevelFailed(const std::string& levelID, int seconds, const Parameters& parameters) override;
    bool IsRewardedAdAvailable() override { return _adAvailable; }
    void ShowRewardedAd(const std::string& source, std::function<void(bool)> rewarded) override;

private:
    struct Waiting {
        std::string Source;
        std::function<void(bool)> Rewarded;
    };
    bool _adAvailable = true;
    std::deque<Waiting> _waiting;
    std::vector<std::string> _failures;
};

}  // namespace Services
