#pragma once
#include <glm/glm.hpp>

#include "engine/render/Renderable.h"

namespace engine {

// A flat picture of a sprite centred on its object, seen from either side; its size in world
// units is the sprite's pixels divided by its pixels per unit.
class SpriteRenderer : public Renderable {
public:
    engine::Sprite Sprite;
    engine::Color Color = engine::Color::White();  // multiplied with the material's tint
    bool FlipX = false;
    bool FlipY = false;

    glm::vec2 Size() const;
    void Collect(DrawList& list) override;
};

}  // namespace engine
