#pragma once
#include "engine/render/Texture.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

// A picture filling its rectangle, or a plain colour when it has no sprite.
class UIImage : public UIGraphic {
public:
    enum class Kind { Simple, Sliced };

    engine::Sprite Sprite;
    // Sliced: the sprite's border stays its own size (100 texture pixels a reference unit at 100
    // pixels per unit) and only the middle stretches, so rounded ends stay round.
    Kind Type = Kind::Simple;
    // Shrinks the picture inside the rectangle to keep the sprite's proportions (simple only).
    bool PreserveAspect = false;

    void Collect(DrawList& list, const glm::mat4& toScreen, const engine::Color& tint) override;

private:
    void CollectSliced(DrawList& list, const glm::mat4& toScreen, glm::vec2 min, glm::vec2 max, Color32 tint);
};

}  // namespace engine
