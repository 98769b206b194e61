/*
 * Sets the room screen's world up in one pass, from the room list and cameras to the light and the
 * meta manager. Build takes one room index, fetches its RoomFile once and poses both cameras and
 * the light from that same file. When the catalogue returns no room, the objects are still
 * created, but the cameras and light keep their defaults. The two canvases handed to the meta
 * manager are stored inactive.
 */
#include "content/rooms/RoomStage.h"

#include <memory>

#include "content/rooms/RoomCatalogue.h"
#include "content/scenes/SceneBackdrop.h"
#include "content/ui/UiFactory.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/meta/EndGameCamera.h"
#include "game/meta/LivingRoomList.h"
#include "game/meta/MainMenuCamera.h"
#include "game/meta/MetaManager.h"
#include "game/meta/MetaSceneViewImporter.h"
#include "game/progress/PlayerManager.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::World;

constexpr float NearClip = 0.1f;
constexpr float FarClip = 200.0f;

// The room may be null: the camera is then still a perspective one with these clip planes, but its
// transform and clear colour stay untouched.
engine::Camera& PosedCamera(World& world, const char* name, const RoomFile* room) {
    SceneObject& object = world.CreateObject(name);
    const RoomPose pose = room ? room->CameraFor(world.GetScreen().Aspect()) : RoomPose{};
    auto& camera = object.AddComponent<engine::Camera>();
    camera.Orthographic = false;
    camera.NearClip = NearClip;
    camera.FarClip = FarClip;
    if (room) {
        object.GetTransform().SetPosition(pose.Position);
        object.GetTransform().SetEulerAngles(pose.Rotation);
        camera.ClearColor = room->Backdrop.ToColor32();
    }
    return camera;
}

SceneObject& LoadingScreen(World& world) {
    SceneObject& canvas = UiFactory::Canvas(world, "LoadingScreenCanvas", 100);
    UiFactory::Image(canvas, "Shade", Placement::Fill(), SceneBackdrop::Plum());
    UiFactory::Label(canvas, "Loading", Placement::At({0.5f, 0.5f}, {0, 0}, {900, 160}), "Loading\u2026", 84, SceneBackdrop::Cream());
    canvas.SetActive(false);
    return canvas;
}

// Order -100 keeps the wallpaper beneath the floating buttons' canvases at -5, as the loading
// screen's 100 keeps that above them.
SceneObject& PlainBackdrop(World& world) {
    SceneObject& canvas = UiFactory::Canvas(world, "PlainBackdrop", -100);
    SceneBackdrop::Wallpaper(canvas);
    canvas.SetActive(false);
    return canvas;
}

}  // namespace

void RoomStage::Build(World& world) {
    auto& list = world.CreateObject("LivingRoomList").AddComponent<Core::MainMenu::LivingRoomList>();
    // Rooms count from 1 and RoomCount itself is included, so room 1 is pushed first. The aspect
    // is the screen's at this moment.
    for (int index = 1; index <= RoomCatalogue::RoomCount; ++index)
        list.LivingRoomMetaDatas.push_back(RoomCatalogue::MetaDataOf(index, world.GetScreen().Aspect()));
    // Without a player manager the first room is taken.
    const int shown = Core::PlayerManager::Instance ? Core::PlayerManager::Instance->GetCurrentMetaGame()
                                                    : Core::PlayerManager::FirstLivingRoomIndex;
    std::shared_ptr<const RoomFile> room = RoomCatalogue::Room(shown);

    engine::Camera& main = PosedCamera(world, "MainMenuCamera", room.get());
    main.GetObject().Tag = engine::Camera::MainCameraTag;
    auto& framing = main.GetObject().AddComponent<Core::MainMenu::MainMenuCamera>();
    // The lambda holds its own shared_ptr, so the room file outlives Build for as long as PoseFor
    // is kept. Taking the aspect as an argument lets the pose be worked out anew for another
    // screen shape.
    if (room)
        framing.PoseFor = [room](float aspect) {
            // Only position and rotation cross into the game's own pose type; Time is dropped.
            const RoomPose pose = room->CameraFor(aspect);
            return Core::MainMenu::RoomCameraView::Pose{pose.Position, pose.Rotation};
        };
    engine::Camera& end = PosedCamera(world, "EndGameCamera", room.get());
    end.Depth = 1;
    end.GetObject().AddComponent<EndGameCamera>().LivingRoomList = &list;

    SceneObject& sun = world.CreateObject("RoomLight");
    auto& light = sun.AddComponent<engine::Light>();
    if (room) {
        sun.GetTransform().SetEulerAngles(room->LightRotation);
        light.Colour = room->LightColour;
        light.Ambient = room->Ambient;
    }

    world.CreateObject("MetaSceneViewImporter").AddComponent<Core::MetaSceneViewImporter>();
    auto& meta = world.CreateObject("MetaManager").AddComponent<Core::MainMenu::MetaManager>();
    meta.LoadingScreenCanvas = &LoadingScreen(world);
    meta.PlainBackdrop = &PlainBackdrop(world);
}

}  // namespace content
