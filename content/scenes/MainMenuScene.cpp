/*
 * Registers the two forms of the main screen and builds both through one function, with a flag
 * choosing the room or a plain wallpaper as background. The background comes first and the overlay
 * after it.
 */
#include "content/scenes/MainMenuScene.h"

#include "content/rooms/RoomStage.h"
#include "content/scenes/MainMenuOverlay.h"
#include "content/scenes/SceneBackdrop.h"
#include "content/ui/UiFactory.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/ui/mainmenu/RoomScreenMusic.h"

namespace content {

namespace {
// With the rooms the room is the screen's background; without them a wallpaper and the title are.
void BuildRoomScreen(engine::World& world, const char* title, bool withRooms) {
    if (withRooms) {
        // Must come before the overlay, which searches the world for the room's closing camera
        // while it is being built.
        RoomStage::Build(world);
    } else {
        // This branch makes its own camera and hangs the music on that object.
        SceneBackdrop::Camera(world).GetObject().AddComponent<UI::MainMenu::RoomScreenMusic>();
        // The order of -10 is meant to keep this canvas behind the overlay's, which is created
        // without an order of its own.
        auto& backdrop = UiFactory::Canvas(world, "MainMenuBackdrop", -10);
        SceneBackdrop::Wallpaper(backdrop);
        UiFactory::Label(backdrop, "Title", Placement::At({0.5f, 0.72f}, {0, 0}, {1000, 200}), title, 110, SceneBackdrop::Cream());
    }
    MainMenuOverlay::Build(world, withRooms);
}
}  // namespace

void RegisterMainMenuScenes() {
    // The flag must suit the scene name: true builds the room and its menus, false leaves them
    // out.
    engine::SceneRegistry::Register(Core::GameManager::MainMenuSceneName,
                                    [](engine::World& world) { BuildRoomScreen(world, "Your Parlour", true); });
    engine::SceneRegistry::Register(Core::GameManager::MainMenuNoMetaSceneName,
                                    [](engine::World& world) { BuildRoomScreen(world, "Merge Parlour", false); });
}

}  // namespace content
