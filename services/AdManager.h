#pragma once
#include <functional>
#include <string>

#include "engine/core/Channel.h"

namespace Services {

// The game's door to rewarded advertisements; one object for the whole run that forwards to
// the installed service provider. With no provider installed nothing is available and a
// request answers false on the next frame.
class AdManager {
public:
    static AdManager& Instance();

    bool IsRewardedAdAvailable();
    // The answer comes exactly once and always later (never inside this call): true when the
    // player watched to the end and earned the reward, false when the advertisement was closed
    // early or could not be shown.
    void ShowRewardedAd(const std::string& source, std::function<void(bool)> rewarded);

    // Raised with true when an advertisement becomes available (again), and with false when
    // advertisements are switched off.
    engine::Channel<bool> OnRewardedVideoAvailable;

private:
    AdManager() = default;
};

}  // namespace Services
