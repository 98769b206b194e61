#pragma once
#include "services/AdPresenter.h"

namespace content {

// Shows each rewarded advertisement as a full-screen overlay (AdOverlay) over everything in
// the current scene.
class AdOverlayPresenter : public Services::AdPresenter {
public:
    static constexpr const char* ObjectName = "AdOverlay";
    static constexpr int SortOrder = 1000;  // over every screen of the game

    void Present(const std::string& source, std::function<void(bool)> finished) override;
};

// Makes the local services show their advertisements as the overlay (windowed runs).
void InstallAdOverlay();

}  // namespace content
