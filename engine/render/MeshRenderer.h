#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderable.h"

namespace engine {

// Shows a mesh in perspective: every face is projected on the CPU, cut at the camera's near
// plane, dropped when it faces away, shaded flat by the scene's light (unless Lit is off: a
// window pane, a lamp's glow, a shadow) and tinted by the material. Faces are sorted far to
// near with everything else of their Layer; lower layers are drawn first, so a room's walls
// and floor never cover the furniture standing on them. A stacked mesh (Mesh::Stack) sorts as
// one, its pieces farthest from the eye first, so a piece lying on another always covers it:
// face by face, a big piece's triangle can lie nearer than a small piece on it.
class MeshRenderer : public Renderable {
public:
    std::shared_ptr<const Mesh> Shape;
    bool Lit = true;
    int16_t Layer = 0;

    void Collect(DrawList& list) override;
};

}  // namespace engine
