/*
 * Turns a parsed room into a tree of scene objects and makes the two animations that go with it.
 * Building goes from the root to the shell and then slot by slot, with the old piece, the variants
 * of each level, an anchor and two buttons under each slot; links between slots are made last,
 * when their buttons exist. The animations are tied to the objects by child names and trigger
 * names, so a rename has to be made on both sides. The room must have come through
 * RoomFile::Parse, whose checks the links rely on.
 */
#include "content/rooms/RoomBuilder.h"

#include <map>
#include <string>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/rooms/RoomMeshes.h"
#include "content/scenes/FloatingButtons.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Clip.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/meta/EndGameCamera.h"
#include "game/meta/Item.h"
#include "game/meta/ItemUpgradeManager.h"
#include "game/meta/RoomManager.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::World;

constexpr int SparkleCount = 6;
const engine::Color SparkleColour{1.0f, 0.86f, 0.4f, 1.0f};

// Small gold diamonds in a ring round the piece, hidden (scaled to nothing) between appearances.
void AddSparkles(World& world, SceneObject& variant, const RoomBounds& bounds) {
    // AppearAnimation finds this child by the name "Sparkle"; under another name its tracks would
    // have no target and the ring would stay at scale zero.
    SceneObject& ring = world.CreateObject("Sparkle", &variant);
    const glm::vec3 centre = (bounds.Min + bounds.Max) * 0.5f;
    ring.GetTransform().SetLocalPosition(centre);
    ring.GetTransform().SetLocalScale(glm::vec3(0.0f));
    // Measured from the centre over the longer floor side: a piece 2 by 1 gives 2 * 0.6 + 0.2 =
    // 1.4, which is 0.4 beyond its long half. The fixed 0.2 keeps the ring clear of very small
    // pieces.
    const float radius = std::max(bounds.Max.x - bounds.Min.x, bounds.Max.z - bounds.Min.z) * 0.6f + 0.2f;
    const float height = (bounds.Max.y - bounds.Min.y) * 0.5f;
    engine::Mesh sparkles;
    // Four segments round and two up leave a sphere with flat faces, the diamond shape; the
    // vertical scale of 1.8 below stretches it.
    const engine::Mesh diamond = engine::MeshBuilder::Sphere(0.09f, 4, 2, SparkleColour);
    for (int i = 0; i < SparkleCount; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / SparkleCount;
        // Neighbours alternate in height about the centre: for a piece 1 high, height is 0.5, so
        // even ones sit 0.3 above and odd ones 0.1 below.
        const float rise = (i % 2 == 0 ? 0.6f : -0.2f) * height;
        glm::mat4 at = glm::translate(glm::mat4(1.0f), {std::cos(angle) * radius, rise, std::sin(angle) * radius});
        sparkles.Append(diamond, glm::scale(at, {1.0f, 1.8f, 1.0f}));
    }
    auto& renderer = ring.AddComponent<engine::MeshRenderer>();
    // The six diamonds are merged into one mesh, so the ring is one object with one renderer and
    // turns as a whole.
    renderer.Shape = std::make_shared<const engine::Mesh>(std::move(sparkles));
    renderer.Lit = false;
    renderer.SetEnabled(false);
}

// A slot hung from the ceiling or on a wall casts no shadow on the floor.
bool StandsOnTheFloor(const RoomSlot& slot) { return slot.Position.y <= 0.0f; }

// Adds one offered piece under its slot. The Animator sits on the same object as the Item, and its
// controller's unnamed tracks scale this object while the "Sparkle" tracks move the ring made just
// before.
SceneObject& AddVariant(World& world, SceneObject& slot, const RoomSlot& data, const RoomVariant& variant) {
    SceneObject& object = world.CreateObject("Item" + std::to_string(variant.ItemID), &slot);
    const RoomBounds bounds = RoomMeshes::AddPieces(world, object, variant.Primitives, false);
    if (StandsOnTheFloor(data)) RoomMeshes::AddContactShadow(world, object, bounds, false);
    AddSparkles(world, object, bounds);
    object.AddComponent<engine::Animator>(RoomBuilder::AppearAnimation());
    object.AddComponent<Items::Item>().ItemID = variant.ItemID;
    return object;
}


// Makes one slot with its children and returns its manager, with BuyButtonsToEnable still empty:
// the buttons it names may belong to slots not made yet, so Build fills it in afterwards.
Items::ItemUpgradeManager& AddSlot(World& world, SceneObject& root, const RoomSlot& data) {
    SceneObject& object = world.CreateObject("Slot" + std::to_string(data.ItemTypeID) + (data.Name.empty() ? "" : " " + data.Name), &root);
    object.GetTransform().SetLocalPosition(data.Position);
    object.GetTransform().SetLocalEulerAngles({0.0f, data.Turn, 0.0f});
    auto& slot = object.AddComponent<Items::ItemUpgradeManager>();
    slot.ItemTypeID = data.ItemTypeID;
    slot.CostPerLevel = data.CostPerLevel;
    slot.ItemUnLockIndex = data.ItemUnLockIndex;
    // Without an old piece in the file, slot.OldItem is left as the manager sets it.
    if (!data.OldItem.empty()) {
        SceneObject& old = world.CreateObject("OldItem", &object);
        const RoomBounds bounds = RoomMeshes::AddPieces(world, old, data.OldItem);
        if (StandsOnTheFloor(data)) RoomMeshes::AddContactShadow(world, old, bounds);
        slot.OldItem = &old;
    }
    for (size_t level = 0; level < data.Levels.size(); ++level) {
        Items::ItemIDsPerLevel record;
        // Levels count from 0 in file order, and variants keep their order within a level, so the
        // position in the file decides the index.
        record.LevelIndex = static_cast<int>(level);
        for (const RoomVariant& variant : data.Levels[level])
            record.ItemsThisLevel.emplace_back(AddVariant(world, object, data, variant).GetComponent<Items::Item>());
        slot.ItemIDsPerLevel.push_back(std::move(record));
    }
    // A child of the slot, so its position is relative to the slot and turns with it.
    SceneObject& anchor = world.CreateObject("ButtonAnchor", &object);
    anchor.GetTransform().SetLocalPosition(data.SelectButtonTrans);
    slot.SelectButtonTrans = &anchor;
    slot.MyUpgradeButton = &FloatingButtons::Upgrade(world, object);
    slot.MySelectButton = &FloatingButtons::Select(world, object);
    return slot;
}

}  // namespace

SceneObject& RoomBuilder::Build(World& world, const RoomFile& room) {
    SceneObject& root = world.CreateObject("Room" + std::to_string(room.LivingRoomIndex));
    SceneObject& shell = world.CreateObject("Shell", &root);
    RoomMeshes::AddPieces(world, shell, room.Shell);
    auto& manager = root.AddComponent<Core::MainMenu::RoomManager>();
    manager.LivingRoomIndex = room.LivingRoomIndex;
    std::map<int, Items::ItemUpgradeManager*> slots;
    for (const RoomSlot& data : room.Slots) {
        Items::ItemUpgradeManager& slot = AddSlot(world, root, data);
        manager.ItemsInRoom.emplace_back(&slot);
        slots[data.ItemTypeID] = &slot;
    }
    // A second pass, because a slot may name one that comes later in the file. The lookup by
    // ItemTypeID has no check: an unknown id would insert a null slot and then be followed.
    // RoomFile::Parse prevents that by dropping unknown ids and refusing a repeated ItemTypeID.
    for (const RoomSlot& data : room.Slots)
        for (int next : data.BuyButtonsToEnable) slots[data.ItemTypeID]->BuyButtonsToEnable.push_back(slots[next]->MyUpgradeButton);
    return root;
}

std::shared_ptr<const engine::AnimatorController> RoomBuilder::EndCameraAnimation(const std::vector<RoomPose>& keys) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Idle", nullptr);
    // With no keys the controller has just "Idle" and no transition, so the trigger has nothing to
    // start.
    if (keys.empty()) return controller;
    // The last key gives the length, so the keys must be in time order, as RoomFile::EndCameraFor
    // returns them. A single key at time 0 still gets a clip of 0.01 seconds instead of one with
    // no length.
    const float length = std::max(keys.back().Time, 0.01f);
    auto clip = std::make_shared<engine::Clip>("MetaEnd", length, false);
    using P = engine::AnimatedProperty;
    const P positions[] = {P::LocalPositionX, P::LocalPositionY, P::LocalPositionZ};
    const P angles[] = {P::LocalEulerX, P::LocalEulerY, P::LocalEulerZ};
    // Position and angles are animated one axis at a time, so every key adds one value to each of
    // six tracks.
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<engine::Keyframe> moves, turns;
        for (const RoomPose& key : keys) {
            moves.push_back({key.Time, key.Position[axis]});
            turns.push_back({key.Time, key.Rotation[axis]});
        }
        clip->AddTrack("", positions[axis], moves);
        clip->AddTrack("", angles[axis], turns);
    }
    controller->AddState("MetaEnd", clip);
    controller->AddTriggerTransition("Idle", "MetaEnd", EndGameCamera::MetaEndAnimAnimatorParameter);
    return controller;
}

std::shared_ptr<const engine::AnimatorController> RoomBuilder::AppearAnimation() {
    // Made on the first call and shared by the Animators of the variants; a change to it would
    // show on all of them.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto clip = std::make_shared<engine::Clip>("ItemAppear", AppearSeconds, false);
        using P = engine::AnimatedProperty;
        // The piece overshoots to 1.14, dips to 0.93 and settles at exactly 1 at 0.5 seconds; the
        // last tenth belongs to the sparkles, which must end at 0 to be hidden again.
        clip->AddTrack("", P::LocalScale, {{0.0f, 0.2f}, {0.2f, 1.14f}, {0.32f, 0.93f}, {0.42f, 1.03f}, {0.5f, 1.0f}});
        clip->AddTrack("Sparkle", P::LocalScale, {{0.0f, 0.0f}, {0.12f, 0.7f}, {0.3f, 1.15f}, {AppearSeconds, 0.0f}});
        clip->AddTrack("Sparkle", P::LocalEulerY, {{0.0f, 0.0f}, {AppearSeconds, 140.0f}});
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Idle", nullptr);
        c->AddState("Appear", clip, "Idle");
        c->AddTriggerTransition("Idle", "Appear", Items::Item::DoAppearAnimTrigger);
        // Lets a second trigger take effect while a piece is still appearing, when "Idle" is not
        // the current state.
        c->AddTriggerTransition("Appear", "Appear", Items::Item::DoAppearAnimTrigger);
        return c;
    }();
    return controller;
}

}  // namespace content
