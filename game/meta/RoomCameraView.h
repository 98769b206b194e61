#pragma once
#include <glm/glm.hpp>

namespace Core::MainMenu {

// The room screen's field-of-view rule, shared by its two cameras: a screen as wide as the
// reference gets DefaultFOV, a narrower one a wider view.
struct RoomCameraView {
    static constexpr float DefaultAspectRatio = 2.164251f;
    static constexpr float DefaultFOV = 28.0f;
    static constexpr float FovTimesAspect = 60.59903f;  // DefaultFOV x DefaultAspectRatio

    // Vertical, in degrees, for a screen of width x height pixels, or of this width over height.
    static float VerticalFieldOfView(int width, int height);
    static float VerticalFieldOfView(float aspect);

    // Where a room camera stands and how it is turned (Euler angles, degrees).
    struct Pose {
        glm::vec3 Position{0.0f};
        glm::vec3 EulerAngles{0.0f};
    };
};

}  // namespace Core::MainMenu
