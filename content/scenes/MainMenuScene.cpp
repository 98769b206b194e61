#include "content/scenes/MainMenuScene.h"

#include "content/rooms/RoomStage.h"
#include "content/scenes/SceneBackdrop.h"
#include "content/ui/UiFactory.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/core/GameManager.h"
#include "game/ui/common/GoldCoinTmp.h"
#include "game/ui/mainmenu/MainMenuNextLevelTmp.h"
#include "game/ui/mainmenu/RoomScreenMusic.h"
#include "game/ui/mainmenu/buttons/PlayButton.h"
#include "game/ui/mainmenu/buttons/SettingsBut.h"

namespace content {

namespace {
// The room, when there is one, is the screen's background; without it a wallpaper is.
void BuildRoomScreen(engine::World& world, const char* title, bool withRoom) {
    if (withRoom) RoomStage::Build(world);
    else SceneBackdrop::Camera(world).GetObject().AddComponent<UI::MainMenu::RoomScreenMusic>();
    auto& canvas = UiFactory::Canvas(world, "MainMenuCanvas");
    if (!withRoom) SceneBackdrop::Wallpaper(canvas);
    if (!withRoom)
        UiFactory::Label(canvas, "Title", Placement::At({0.5f, 0.72f}, {0, 0}, {1000, 200}), title, 110, SceneBackdrop::Cream());
    auto& play = UiFactory::Button(canvas, "PlayBut", Placement::At({0.5f, 0.0f}, {0, 330}, {560, 190}), "PLAY",
                                   SceneBackdrop::Teal());
    play.GetObject().AddComponent<UI::MainMenu::Buttons::PlayButton>();
    UiFactory::Label(canvas, "NextLevel", Placement::At({0.5f, 0.0f}, {0, 490}, {600, 90}), "", 64, SceneBackdrop::Cream())
        .GetObject()
        .AddComponent<UI::MainMenu::Texts::MainMenuNextLevelTmp>();

    // The top bar: gold on the left, settings on the right.
    auto& goldPill = UiFactory::Image(canvas, "GoldBar", Placement::At({0.0f, 1.0f}, {230, -90}, {340, 100}),
                                      SceneBackdrop::Plum().WithAlpha(0.85f), UiFactory::RoundedSprite());
    goldPill.Type = engine::UIImage::Kind::Sliced;
    UiFactory::Image(goldPill.GetObject(), "GoldIcon", Placement::At({0.0f, 0.5f}, {50, 0}, {72, 72}), SceneBackdrop::Gold(),
                     UiFactory::RoundedSprite());
    UiFactory::Label(goldPill.GetObject(), "GoldCoinTmp", Placement::At({0.5f, 0.5f}, {30, 0}, {240, 90}), "", 56,
                     SceneBackdrop::Cream())
        .GetObject()
        .AddComponent<UI::InGame::Texts::GoldCoinTmp>();
    auto& settings = UiFactory::Button(canvas, "SettingsBut", Placement::At({1.0f, 1.0f}, {-100, -90}, {110, 110}), "\u2699",
                                       SceneBackdrop::Plum());
    settings.GetObject().AddComponent<UI::MainMenu::Buttons::SettingsBut>();
}
}  // namespace

void RegisterMainMenuScenes() {
    engine::SceneRegistry::Register(Core::GameManager::MainMenuSceneName,
                                    [](engine::World& world) { BuildRoomScreen(world, "Your Parlour", true); });
    engine::SceneRegistry::Register(Core::GameManager::MainMenuNoMetaSceneName,
                                    [](engine::World& world) { BuildRoomScreen(world, "Merge Parlour", false); });
}

}  // namespace content
