/*
 * Passes A/B queries and reports on to the installed service provider, which is looked up anew for
 * each call, so a change of provider takes effect at once. Each method goes through one helper
 * that logs what is lost when there is no provider. Nothing is queued, so reports sent before a
 * provider is installed do not reach it later.
 */
#include "services/Analytics.h"

#include "engine/platform/Log.h"
#include "services/ServiceProvider.h"

namespace Services {

namespace {
// Returns null after logging, so a caller must check before forwarding; what names the lost call
// in the log.
ServiceProvider* Provider(const std::string& what) {
    ServiceProvider* provider = ServiceProvider::Installed();
    if (!provider) engine::Log::Error("No service provider is installed; " + what + " is dropped");
    return provider;
}
}  // namespace

int Analytics::GetGroupForABTest(const std::string& abTestName) {
    ServiceProvider* provider = Provider("the A/B group query \"" + abTestName + "\"");
    return provider ? provider->GetGroupForABTest(abTestName) : 0;
}

void Analytics::LogEvent(const std::string& eventName, const Parameters& parameters) {
    if (ServiceProvider* provider = Provider("the report " + eventName)) provider->LogEvent(eventName, parameters);
}

void Analytics::LogLevelStarted(const std::string& levelID, const Parameters& parameters) {
    if (ServiceProvider* provider = Provider("the level start " + levelID)) provider->LogLevelStarted(levelID, parameters);
}

void Analytics::LogLevelSucceeded(const std::string& levelID, int seconds, const Parameters& parameters) {
    if (ServiceProvider* provider = Provider("the level success " + levelID))
        provider->LogLevelSucceeded(levelID, seconds, parameters);
}

void Analytics::LogLevelFailed(const std::string& levelID, int seconds, const Parameters& parameters) {
    if (ServiceProvider* provider = Provider("the level failure " + levelID))
        provider->LogLevelFailed(levelID, seconds, parameters);
}

}  // namespace Services
