#pragma once
#include <glm/glm.hpp>

#include "engine/core/Rostered.h"
#include "engine/render/Color.h"

namespace engine {

// The one sun of a scene: it shines along its object's forward axis (+z) and lights the flat
// faces of meshes; Ambient is what a face turned away from it still shows. The renderer takes
// the first active, enabled light (from its world's roster of lights); without one meshes show
// their own colours.
class Light : public Rostered<Light> {
public:
    Color Colour{1.0f, 0.93f, 0.8f, 1.0f};
    Color Ambient{0.45f, 0.45f, 0.5f, 1.0f};
};

}  // namespace engine
