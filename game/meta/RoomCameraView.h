#pragma once

namespace Core::MainMenu {

// The room screen's field-of-view rule, shared by its two cameras: a screen as wide as the
// reference gets DefaultFOV, a narrower one a wider view.
struct RoomCameraView {
    static constexpr float DefaultAspectRatio = 2.164251f;
    static constexpr float DefaultFOV = 28.0f;
    static constexpr float FovTimesAspect = 60.59903f;  // DefaultFOV x DefaultAspectRatio

    // Vertical, in degrees, for a screen of width x height pixels.
    static float VerticalFieldOfView(int width, int height);
};

}  // namespace Core::MainMenu
