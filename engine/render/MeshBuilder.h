#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

// The primitives that furniture is built from, each centred on its own origin in its own
// space; place them with Mesh::Append(mesh, placement).
class MeshBuilder {
public:
    // A box of size x, y, z.
    static Mesh Box(const glm::vec3& size, const Color& colour);
    // A box whose twelve edges are cut off `bevel` deep (clamped to below half the smallest side).
    static Mesh BevelledBox(const glm::vec3& size, float bevel, const Color& colour);
    // Upright along y, `height` tall, from a bottom circle to a top circle of `segments` sides
    // (at least 3); a top radius of 0 makes a cone.
    static Mesh Cylinder(float bottomRadius, float topRadius, float height, int segments, const Color& colour);
    static Mesh Cone(float radius, float height, int segments, const Color& colour);
    // `segments` around (at least 3), `rings` from pole to pole (at least 2).
    static Mesh Sphere(float radius, int segments, int rings, const Color& colour);
    // A flat outline in the x-y plane (either way round, concave allowed, no crossing edges)
    // pulled `depth` deep along z. Fewer than three points make nothing.
    static Mesh ExtrudedProfile(const std::vector<glm::vec2>& outline, float depth, const Color& colour);
};

}  // namespace engine
