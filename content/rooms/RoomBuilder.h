#pragma once
#include <memory>

#include "content/rooms/RoomFile.h"

namespace engine {
class AnimatorController;
class SceneObject;
class World;
}  // namespace engine

namespace content {

// Makes a room's objects from its file: the root with its RoomManager, the shell, and every
// item slot with its old piece, its variants (hidden until the slot shows one) and its two
// buttons, stored inactive.
class RoomBuilder {
public:
    static constexpr float AppearSeconds = 0.6f;

    static engine::SceneObject& Build(engine::World& world, const RoomFile& room);
    // The closing camera animation of a room: idle until "DoMetaEndAnim", then through the keys
    // (RoomFile::EndCameraFor), in the time they give.
    static std::shared_ptr<const engine::AnimatorController> EndCameraAnimation(const std::vector<RoomPose>& keys);
    // A new piece pops in with a short bounce while a ring of sparkles turns and fades.
    static std::shared_ptr<const engine::AnimatorController> AppearAnimation();
};

}  // namespace content
