/*
 * Forwards each request to the service provider installed at that moment, and answers in its place
 * when there is none.
 */
#include "services/AdManager.h"

#include "engine/platform/Log.h"
#include "services/DeferredCalls.h"
#include "services/ServiceProvider.h"

namespace Services {

AdManager& AdManager::Instance() {
    static AdManager instance;
    return instance;
}

bool AdManager::IsRewardedAdAvailable() {
    ServiceProvider* provider = ServiceProvider::Installed();
    return provider && provider->IsRewardedAdAvailable();
}

void AdManager::ShowRewardedAd(const std::string& source, std::function<void(bool)> rewarded) {
    if (ServiceProvider* provider = ServiceProvider::Installed()) {
        provider->ShowRewardedAd(source, std::move(rewarded));
        return;
    }
    engine::Log::Error("No service provider is installed; the rewarded ad \"" + source + "\" is not shown");
    // Posted rather than called, so the caller is not answered inside its own request; an empty
    // function is left out, as running it would throw.
    if (rewarded) DeferredCalls::Post([rewarded = std::move(rewarded)] { rewarded(false); });
}

}  // namespace Services
