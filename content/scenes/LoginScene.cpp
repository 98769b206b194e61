/*
 * Registers a builder for the login scene, which lays a title and a tagline over the wallpaper and
 * then adds the scene's manager. Nothing is created at registration; the builder needs the world
 * that is passed to it.
 */
#include "content/scenes/LoginScene.h"

#include "content/scenes/SceneBackdrop.h"
#include "content/ui/UiFactory.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/ui/UIText.h"
#include "game/core/LoginSceneManager.h"

namespace content {

void RegisterLoginScene() {
    engine::SceneRegistry::Register(LoginSceneName, [](engine::World& world) {
        SceneBackdrop::Camera(world);
        auto& canvas = UiFactory::Canvas(world, "LoginCanvas");
        SceneBackdrop::Wallpaper(canvas);
        UiFactory::Label(canvas, "Title", Placement::At({0.5f, 0.6f}, {0, 0}, {1000, 260}), "Merge Parlour", 150,
                         SceneBackdrop::Cream());
        // Shares the title's anchor and sits 170 lower: half the title's 260 plus half of its own
        // 80, so the two boxes meet without overlapping.
        UiFactory::Label(canvas, "Tagline", Placement::At({0.5f, 0.6f}, {0, -170}, {1000, 80}), "merge the cards, furnish the rooms",
                         46, SceneBackdrop::Cream().WithAlpha(0.8f))
            .Bold = false;
        world.CreateObject("LoginSceneManager").AddComponent<Core::LoginSceneManager>();
    });
}

}  // namespace content
