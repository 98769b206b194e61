#pragma once
#include "engine/render/Texture.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

// A picture filling its rectangle, or a plain colour when it has no sprite.
class UIImage : public UIGraphic {
public:
    engine::Sprite Sprite;
    // Shrinks the picture inside the rectangle to keep the sprite's proportions.
    bool PreserveAspect = false;

    void Collect(DrawList& list, const glm::mat4& toScreen, const engine::Color& tint) override;
};

}  // namespace engine
