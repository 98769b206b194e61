#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Core {

// The level's background behind the table: the room picture taken on the room screen,
// blurred, in group 1; the plain background canvas in group 2.
class InGameBackGround : public engine::Component {
public:
    // The blur's reach in screen pixels; on the smaller room picture it reaches as far.
    static constexpr int BlurAmount = 10;
    // Pixels the picture is scaled as if it had across, whatever the screen's width.
    static constexpr float ReferencePictureWidth = 2688.0f;
    static constexpr float PixelsPerUnit = 100.0f;

    engine::Ref<engine::SceneObject> NoMetaBGCanvas;

protected:
    void OnCreate() override;
};

}  // namespace Core
