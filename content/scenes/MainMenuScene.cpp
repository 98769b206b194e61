#include "content/scenes/MainMenuScene.h"

#include "content/scenes/SceneBackdrop.h"
#include "content/ui/UiFactory.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/ui/UIText.h"
#include "game/core/GameManager.h"
#include "game/ui/mainmenu/buttons/PlayButton.h"

namespace content {

namespace {
void BuildRoomScreen(engine::World& world, const char* title) {
    SceneBackdrop::Camera(world);
    auto& canvas = UiFactory::Canvas(world, "MainMenuCanvas");
    SceneBackdrop::Wallpaper(canvas);
    UiFactory::Label(canvas, "Title", Placement::At({0.5f, 0.72f}, {0, 0}, {1000, 200}), title, 110, SceneBackdrop::Cream());
    auto& play = UiFactory::Button(canvas, "PlayBut", Placement::At({0.5f, 0.0f}, {0, 330}, {560, 190}), "PLAY",
                                   SceneBackdrop::Teal());
    play.GetObject().AddComponent<UI::MainMenu::Buttons::PlayButton>();
}
}  // namespace

void RegisterMainMenuScenes() {
    engine::SceneRegistry::Register(Core::GameManager::MainMenuSceneName,
                                    [](engine::World& world) { BuildRoomScreen(world, "Your Parlour"); });
    engine::SceneRegistry::Register(Core::GameManager::MainMenuNoMetaSceneName,
                                    [](engine::World& world) { BuildRoomScreen(world, "Merge Parlour"); });
}

}  // namespace content
