#pragma once
#include <string>

#include "services/Parameters.h"

namespace Services {

// The game's door to analytics and A/B groups; forwards to the installed service provider.
// With no provider installed a call is logged and dropped, and the group is 0 (no group).
class Analytics {
public:
    static int GetGroupForABTest(const std::string& abTestName);
    static void LogEvent(const std::string& eventName, const Parameters& parameters = {});
    static void LogLevelStarted(const std::string& levelID, const Parameters& parameters = {});
    static void LogLevelSucceeded(const std::string& levelID, int seconds, const Parameters& parameters = {});
    static void LogLevelFailed(const std::string& levelID, int seconds, const Parameters& parameters = {});
};

}  // namespace Services
