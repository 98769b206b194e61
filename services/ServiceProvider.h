#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "services/Parameters.h"

namespace Services {

// What the publisher's service layer does for the game: A/B groups, analytics reports and
// rewarded advertisements. One provider is installed for the whole run; Analytics and
// AdManager forward to it.
class ServiceProvider {
public:
    virtual ~ServiceProvider() = default;

    // The player's group in the named A/B test (1 or 2), the same on every call and every run.
    virtual int GetGroupForABTest(const std::string& abTestName) = 0;

    virtual void LogEvent(const std::string& eventName, const Parameters& parameters) = 0;
    virtual void LogLevelStarted(const std::string& levelID, const Parameters& parameters) = 0;
    virtual void LogLevelSucceeded(const std::string& levelID, int seconds, const Parameters& parameters) = 0;
    virtual void LogLevelFailed(const std::string& levelID, int seconds, const Parameters& parameters) = 0;

    // Whether a rewarded advertisement can be shown now.
    virtual bool IsRewardedAdAvailable() = 0;
    // Shows one rewarded advertisement. Answers exactly once, never from inside this call:
    // true when the player earned the reward, false otherwise.
    virtual void ShowRewardedAd(const std::string& source, std::function<void(bool)> rewarded) = 0;

    // Makes the provider the installed one, replacing (and destroying) the previous one.
    template <class T, class... A>
    static T& Install(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& provider = *owned;
        Install(std::unique_ptr<ServiceProvider>(std::move(owned)));
        return provider;
    }
    static void Install(std::unique_ptr<ServiceProvider> provider);
    // Removes the installed provider (the end of a test).
    static void Uninstall();
    // The installed provider, or null.
    static ServiceProvider* Installed();
};

}  // namespace Services
