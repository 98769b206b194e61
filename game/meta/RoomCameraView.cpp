/*
 * Derives the vertical field of view by dividing a constant by the screen's aspect, with
 * DefaultFOV for sizes that give no usable aspect.
 */
#include "game/meta/RoomCameraView.h"

namespace Core::MainMenu {

float RoomCameraView::VerticalFieldOfView(int width, int height) {
    if (width <= 0 || height <= 0) return DefaultFOV;
    return VerticalFieldOfView(static_cast<float>(width) / static_cast<float>(height));
}

// An aspect of 1.5 gives 60.59903 / 1.5, about 40.4 degrees.
float RoomCameraView::VerticalFieldOfView(float aspect) { return aspect > 0.0f ? FovTimesAspect / aspect : DefaultFOV; }

}  // namespace Core::MainMenu
