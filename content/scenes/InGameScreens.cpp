/*
 * Adds the level screen's second canvas, with the gold, the restart button, the streak displays,
 * the end screens and the dead end panel, and the world objects that go with it. AddInGameScreens
 * creates the UI manager first, because several builders store their objects in it. The back
 * button and the settings opener are looked up in the world, so the table and its top bar have to
 * be built before this runs.
 */
#include "content/scenes/InGameScreens.h"

#include "content/scenes/InGameDeadEndPanel.h"
#include "content/scenes/InGameEndScreens.h"
#include "content/scenes/InGameScene.h"
#include "content/scenes/InGameScreenArt.h"
#include "content/scenes/InGameStreakDisplays.h"
#include "content/scenes/SceneBackdrop.h"
#include "content/ui/UiFactory.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QuadRenderer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "game/core/LevelEndingAnimManager.h"
#include "game/ui/common/GoldCoinTmp.h"
#include "game/ui/ingame/BombBlast.h"
#include "game/ui/ingame/InGameGoldCurrencyUI.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "game/ui/ingame/SettingsMenuOpener.h"
#include "game/ui/ingame/buttons/RestartButton.h"

namespace content {

namespace {

// Differs from InGameScene::CanvasName, so a lookup by name can tell the two canvases apart.
constexpr const char* CanvasName = "InGameScreens";
constexpr int CanvasOrder = 10;  // over the table's own top bar

// The sparkle that plays in the world over the gold icon.
engine::ParticleSystem& GoldGainEffect(engine::World& world) {
    // The effect is an object of the world, not a child of the canvas; the gold display gets a
    // pointer to it.
    auto& effect = world.CreateObject("GoldGainEffect").AddComponent<engine::ParticleSystem>();
    effect.Duration = 0.2f;
    effect.Burst = 14;
    effect.StartLifetime = 0.6f;
    effect.StartSpeed = 2.5f;
    effect.StartSize = 0.5f;
    effect.EndSize = 0.1f;
    effect.StartColor = {1.0f, 0.92f, 0.5f, 1.0f};
    // An end alpha of 0 lets the sparks fade out instead of vanishing at the end of their life.
    effect.EndColor = {1.0f, 0.7f, 0.2f, 0.0f};
    return effect;
}

// Where a bomb that reaches 0 goes off: its shaking picture and the burst.
void BuildBombBlast(engine::World& world) {
    engine::SceneObject& object = world.CreateObject("BombBlast");
    engine::SceneObject& picture = world.CreateObject("BombPicture", &object);
    // Hidden from the start, so no bomb shows on the table before a blast.
    picture.SetActive(false);
    // Picture and burst are both children of the blast's object, so they belong to the same branch
    // as the component that points at them.
    auto& burst = world.CreateObject("BombBurst", &object).AddComponent<engine::ParticleSystem>();
    burst.Duration = 0.15f;
    burst.Burst = 60;
    burst.StartLifetime = 0.6f;
    burst.StartSpeed = 16.0f;
    burst.SpeedVariation = 0.5f;
    burst.Drag = 3.0f;
    burst.StartSize = 1.0f;
    burst.EndSize = 0.3f;
    burst.StartColor = {1.0f, 0.85f, 0.35f, 1.0f};
    burst.EndColor = {0.85f, 0.2f, 0.1f, 0.0f};
    auto& blast = object.AddComponent<UI::InGame::BombBlast>();
    // The component keeps bare pointers to its two parts, so neither child may be destroyed while
    // the blast is still in use.
    blast.BombPicture = &picture.AddComponent<engine::QuadRenderer>();
    blast.Burst = &burst;
}

// Beside the table's own top bar (back, level): the gold and the restart button.
void BuildGoldAndRestart(engine::World& world, engine::SceneObject& canvas, UI::InGame::InGameUIManager& manager) {
    // Anchored to the canvas's top left corner, at the offset the layout gives for this world's
    // window.
    auto& goldPill = UiFactory::Image(canvas, InGameScene::GoldBarName, Placement::At({0.0f, 1.0f}, InGameScene::Layout(world).GoldBar, {300, 96}),
                                      SceneBackdrop::Plum().WithAlpha(0.85f), UiFactory::RoundedSprite());
    // Sliced, so the rounded ends keep their shape when the sprite is stretched to 300 by 96.
    goldPill.Type = engine::UIImage::Kind::Sliced;
    auto& icon = UiFactory::Image(goldPill.GetObject(), "GoldIcon", Placement::At({0.0f, 0.5f}, {50, 0}, {78, 78}),
                                  engine::Color::White(), InGameScreenArt::Coin());
    UiFactory::Label(goldPill.GetObject(), "GoldCoinTmp", Placement::At({0.5f, 0.5f}, {30, 0}, {220, 90}), "", 56,
                     SceneBackdrop::Cream())
        .GetObject()
        .AddComponent<UI::InGame::Texts::GoldCoinTmp>();
    auto& sparkle = goldPill.GetObject().AddComponent<UI::InGame::InGameGoldCurrencyUI>();
    sparkle.GoldGainParticleSystem = &GoldGainEffect(world);
    sparkle.GoldImageTrans = &icon.GetObject();

    // Takes the outermost place at the right corner; the sign is a clockwise circular arrow.
    auto& restart = UiFactory::Button(canvas, "RestartButton", InGameScene::TopBarButton(1.0f, 0), "\u21bb", SceneBackdrop::Plum());
    restart.GetObject().AddComponent<UI::InGame::Buttons::RestartButton>();
    manager.RestartButton = &restart.GetObject();
    // The back button is not made here but found by name, so it must already exist at this point.
    manager.BackButton = world.FindObject(InGameScene::BackButtonName);
}

}  // namespace

void AddInGameScreens(engine::World& world) {
    world.CreateObject("LevelEndingAnimManager").AddComponent<Core::LevelEndingAnimManager>();
    auto& manager = world.CreateObject("InGameUIManager").AddComponent<UI::InGame::InGameUIManager>();

    // One canvas serves the builders below, so their screens share its order above the table's
    // bar.
    engine::SceneObject& canvas = UiFactory::Canvas(world, CanvasName, CanvasOrder);
    BuildGoldAndRestart(world, canvas, manager);
    InGameStreakDisplays::Build(canvas, manager);
    InGameEndScreens::Build(canvas, manager);
    // The warning belongs to the settings opener and is merely shared with the manager. In a world
    // without an opener the manager's field is left as it was.
    if (const auto* settings = world.FindObjectOfType<UI::InGame::SettingsMenuOpener>()) manager.HowToPlayWarning = settings->HowToPlayWarning;
    InGameDeadEndPanel::Build(world, canvas);
    // Built in the world rather than on the canvas, since the blast is made of a quad and
    // particles.
    BuildBombBlast(world);
}

}  // namespace content
