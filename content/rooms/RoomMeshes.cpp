#include "content/rooms/RoomMeshes.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

using engine::MeshBuilder;

// A piece whose bottom lies this close to the floor stands on it and casts a shadow, unless it
// is no taller than a rug: lying flat, it would only darken itself.
constexpr float StandingHeight = 0.12f;
constexpr float LyingHeight = 0.1f;
constexpr float ShadowLift = 0.006f;
constexpr int ShadowSegments = 14;
// Rings of the soft shadow, widest first: each a little darker, so the edge fades.
constexpr struct {
    float Spread;
    float Alpha;
} ShadowRings[] = {{1.22f, 0.10f}, {1.08f, 0.12f}, {0.94f, 0.16f}};

engine::MeshRenderer& AddRenderer(engine::World& world, engine::SceneObject& parent, const std::string& name,
                                  engine::Mesh mesh, int16_t layer, bool lit, bool shown) {
    engine::SceneObject& object = world.CreateObject(name, &parent);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.Shape = std::make_shared<const engine::Mesh>(std::move(mesh));
    renderer.Layer = layer;
    renderer.Lit = lit;
    renderer.SetEnabled(shown);
    return renderer;
}

}  // namespace

engine::Mesh RoomMeshes::MeshOf(const RoomPrimitive& p) {
    engine::Mesh solid;
    switch (p.Kind) {
        case RoomPrimitive::Shape::Box: solid = MeshBuilder::Box(p.Size, p.Colour); break;
        case RoomPrimitive::Shape::BevelledBox: solid = MeshBuilder::BevelledBox(p.Size, p.Bevel, p.Colour); break;
        case RoomPrimitive::Shape::Cylinder:
            solid = MeshBuilder::Cylinder(p.Radius, p.TopRadius, p.Height, p.Segments, p.Colour);
            break;
        case RoomPrimitive::Shape::Cone: solid = MeshBuilder::Cone(p.Radius, p.Height, p.Segments, p.Colour); break;
        case RoomPrimitive::Shape::Sphere: solid = MeshBuilder::Sphere(p.Radius, p.Segments, std::max(2, p.Segments / 2), p.Colour); break;
        case RoomPrimitive::Shape::Profile: solid = MeshBuilder::ExtrudedProfile(p.Outline, p.Depth, p.Colour); break;
    }
    glm::mat4 placement = glm::translate(glm::mat4(1.0f), p.Position) * glm::mat4_cast(engine::QuatFromEuler(p.Rotation));
    // A sphere or a cylinder takes Size as its stretch, so an egg or an oval table is one primitive.
    if (p.Kind == RoomPrimitive::Shape::Sphere || p.Kind == RoomPrimitive::Shape::Cylinder || p.Kind == RoomPrimitive::Shape::Cone)
        placement = glm::scale(placement, p.Size);
    engine::Mesh placed;
    placed.Append(solid, placement);
    return placed;
}

RoomBounds RoomMeshes::AddPieces(engine::World& world, engine::SceneObject& parent, const std::vector<RoomPrimitive>& primitives,
                                 bool shown) {
    std::map<std::pair<int, bool>, engine::Mesh> groups;
    RoomBounds bounds;
    for (const RoomPrimitive& p : primitives) {
        engine::Mesh mesh = MeshOf(p);
        for (const auto& face : mesh.Faces())
            for (const auto& corner : face.Corners) bounds.Add(corner);
        groups[{static_cast<int>(p.Order), p.Lit}].Append(mesh);
    }
    for (auto& [key, mesh] : groups) {
        // What hangs or lies on the walls and floor lies in layers: a rug's border under its
        // field and stripes, a picture's frame under its canvas and paint.
        if (key.first == static_cast<int>(RoomPrimitive::Layer::Decor)) mesh.Stack();
        AddRenderer(world, parent, key.second ? "Mesh" : "Glow", std::move(mesh), static_cast<int16_t>(key.first), key.second, shown);
    }
    return bounds;
}

void RoomMeshes::AddContactShadow(engine::World& world, engine::SceneObject& parent, const RoomBounds& bounds, bool shown) {
    if (bounds.Empty() || bounds.Min.y > StandingHeight || bounds.Max.y - bounds.Min.y < LyingHeight) return;
    const glm::vec2 centre{(bounds.Min.x + bounds.Max.x) * 0.5f, (bounds.Min.z + bounds.Max.z) * 0.5f};
    const glm::vec2 half{(bounds.Max.x - bounds.Min.x) * 0.5f, (bounds.Max.z - bounds.Min.z) * 0.5f};
    engine::Mesh shadow;
    float lift = ShadowLift;
    for (const auto& ring : ShadowRings) {
        // A cone too flat to see as one: its sides lie on the floor, its base faces down out of sight.
        engine::Mesh disc = MeshBuilder::Cone(1.0f, 0.001f, ShadowSegments, engine::Color{0.05f, 0.03f, 0.02f, ring.Alpha});
        glm::mat4 placement = glm::translate(glm::mat4(1.0f), {centre.x, bounds.Min.y + lift, centre.y});
        shadow.Append(disc, glm::scale(placement, {half.x * ring.Spread, 1.0f, half.y * ring.Spread}));
        lift += 0.002f;
    }
    AddRenderer(world, parent, "Shadow", std::move(shadow), static_cast<int16_t>(RoomPrimitive::Layer::Shadow), false, shown);
}

}  // namespace content
