#pragma once
#include <functional>
#include <memory>
#include <string>

namespace Services {

// Puts an advertisement on the screen for the local services (the content layer installs the
// overlay). Without a presenter the local services grant the reward on the next frame.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;

    // Shows the advertisement; calls finished once, with true when it was watched to the end.
    virtual void Present(const std::string& source, std::function<void(bool)> finished) = 0;

    static void Install(std::unique_ptr<AdPresenter> presenter);
    static void Uninstall();
    static AdPresenter* Installed();
};

}  // namespace Services
