#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/rooms/RoomFile.h"
#include "engine/render/Mesh.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace content {

// The corners of what a group of primitives fills, in the space they are given in.
struct RoomBounds {
    glm::vec3 Min{1e9f};
    glm::vec3 Max{-1e9f};
    bool Empty() const { return Min.x > Max.x; }
    void Add(const glm::vec3& p) {
        Min = glm::min(Min, p);
        Max = glm::max(Max, p);
    }
};

// Turns a room file's primitives into meshes under scene objects.
class RoomMeshes {
public:
    // The primitive's solid, placed in the space it was authored in.
    static engine::Mesh MeshOf(const RoomPrimitive& primitive);
    // One child of parent per layer and lighting, holding the primitives' faces; their bounds.
    static RoomBounds AddPieces(engine::World& world, engine::SceneObject& parent, const std::vector<RoomPrimitive>& primitives,
                                bool shown = true);
    // A soft shadow on the floor under a piece standing on it (one whose bottom is near the
    // floor); nothing for a piece hung on a wall or lying flat on the floor (a rug).
    static void AddContactShadow(engine::World& world, engine::SceneObject& parent, const RoomBounds& bounds, bool shown = true);
};

}  // namespace content
