#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "services/AnalyticsLog.h"
#include "services/ServiceProvider.h"

namespace Services {

// The service layer of this build, on the player's own device:
// - A/B groups are drawn once per player (1 or 2, even odds) and kept in "services.json" in the
//   given folder, so they stay the same across runs; an override forces one group and stores nothing.
// - Analytics reports are appended as JSON lines to "analytics.jsonl" in the same folder (see
//   AnalyticsLog), each with its time in UTC and the player's group in the reported A/B test.
// - Rewarded advertisements are shown by the installed AdPresenter; every answer is delivered on
//   a later frame; a request while one is showing answers false.
class LocalServices : public ServiceProvider {
public:
    static constexpr const char* GroupsFileName = "services.json";
    static constexpr const char* AnalyticsFileName = "analytics.jsonl";

    // Reports carry the player's group in the A/B test reportedAbTest.
    LocalServices(std::string dataDirectory, std::string reportedAbTest);

    // Every A/B test answers this group (the game's --ab-group); nothing is stored.
    void SetGroupOverride(std::optional<int> group);
    // Switches advertisements on or off; becoming available is announced on AdManager's channel.
    void SetRewardedAdAvailable(bool available);

    int GetGroupForABTest(const std::string& abTestName) override;
    void LogEvent(const std::string& eventName, const Parameters& parameters) override;
    void LogLevelStarted(const std::string& levelID, const Parameters& parameters) override;
    void LogLevelSucceeded(const std::string& levelID, int seconds, const Parameters& parameters) override;
    void LogLevelFailed(const std::string& levelID, int seconds, const Parameters& parameters) override;
    bool IsRewardedAdAvailable() override;
    void ShowRewardedAd(const std::string& source, std::function<void(bool)> rewarded) override;

private:
    void LoadGroups();
    void SaveGroups() const;
    void AppendReport(const std::string& eventName, const std::string* levelID, std::optional<int> seconds,
                      const Parameters& parameters);

    std::string _directory;
    std::string _reportedAbTest;
    AnalyticsLog _reports;
    std::optional<int> _groupOverride;
    std::map<std::string, int> _groups;
    bool _groupsLoaded = false;
    struct AdState {
        bool Available = true;
        bool Showing = false;
    };
    // Shared with the answers on their way, so an answer that arrives after this provider is gone stays safe.
    std::shared_ptr<AdState> _ad = std::make_shared<AdState>();
};

}  // namespace Services
