#include "game/meta/RoomCameraView.h"

namespace Core::MainMenu {

float RoomCameraView::VerticalFieldOfView(int width, int height) {
    if (width <= 0 || height <= 0) return DefaultFOV;
    return FovTimesAspect / (static_cast<float>(width) / static_cast<float>(height));
}

}  // namespace Core::MainMenu
