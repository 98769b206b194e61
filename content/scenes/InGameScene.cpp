/*
 * Builds the level scene from a TableLayout worked out from the current screen.
 * RegisterInGameScene hands BuildInGameScene to the registry; that function makes the camera, the
 * card drivers, the table, the top bar, the screens, the hints and finally the layout switch. The
 * order matters because later steps look up what earlier ones made, by type (the camera manager)
 * or by name (the deck places, the title bar). LayFelt and FrameTable only write layout values
 * into existing components, so they can be run again for another layout.
 */
#include "content/scenes/InGameScene.h"

#include <string>

#include <glm/glm.hpp>

#include "content/cards/CardTemplates.h"
#include "content/scenes/InGameDeck.h"
#include "content/scenes/InGameEndScreens.h"
#include "content/scenes/InGameKeys.h"
#include "content/scenes/InGameLayoutSwitch.h"
#include "content/scenes/InGameScenePictures.h"
#include "content/scenes/InGameScreens.h"
#include "content/scenes/SceneBackdrop.h"
#include "content/scenes/SettingsPanel.h"
#include "content/scenes/TableLayout.h"
#include "content/tutorials/InGameHints.h"
#include "content/ui/UiFactory.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/cards/Card.h"
#include "game/cards/CardManager.h"
#include "game/cards/DiscardSlot.h"
#include "game/cards/HandSlot.h"
#include "game/cards/HandSlotManager.h"
#include "game/cards/LevelManager.h"
#include "game/cards/components/bomb/BombCounterLabel.h"
#include "game/core/GameManager.h"
#include "game/core/InputManager.h"
#include "game/meta/InGameBackGround.h"
#include "game/ui/ingame/InGameCameraManager.h"
#include "game/ui/ingame/SettingsMenuOpener.h"
#include "game/ui/ingame/buttons/LeaveLevelButtons.h"
#include "game/ui/ingame/texts/CurrentLevelTmp.h"
#include "game/ui/ingame/texts/RemainingDiscardTMP.h"
#include "game/ui/mainmenu/buttons/SettingsBut.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::World;
using Pictures = InGameScenePictures;

constexpr glm::vec3 CameraPosition{0.0f, 0.0f, -60.0f};
constexpr glm::vec3 CardsStartPoint{0.0f, 20.0f, -1.0f};
constexpr float StreakSliderHeight = 3.1f;  // above a hand slot's centre
// Far behind the table: the felt.
constexpr float BackgroundDistance = 110.0f;
constexpr float FeltInFront = 2.0f;
// Pictures just behind or in front of their place, so they never fight over depth.
constexpr float ShadowDepth = 0.05f;
constexpr glm::vec2 ShadowOffset{0.0f, -0.18f};
constexpr float GlowDepth = -0.01f;
// Measured from the slot's centre: half the slot minus the inset puts the counter near the top
// right corner. A slot 4 wide with an inset of 0.5 would give x = 1.5.
constexpr glm::vec3 CounterOffset{Pictures::SlotWidth / 2 - Pictures::CounterInset, Pictures::SlotHeight / 2 - Pictures::CounterInset, -0.05f};
constexpr float CounterTextHeight = 0.72f;
constexpr int SettingsCanvasOrder = 20;
constexpr float TitleHeight = 110.0f;

// Layout places are flat and the table lies at z 0; a smaller z is nearer to the camera, a larger
// one is behind.
glm::vec3 At(glm::vec2 place) { return {place, 0.0f}; }

SceneObject& Sprite(World& world, const std::string& name, SceneObject* parent, const glm::vec3& position,
                    const engine::Sprite& sprite) {
    SceneObject& object = world.CreateObject(name, parent);
    object.GetTransform().SetLocalPosition(position);
    object.AddComponent<engine::SpriteRenderer>().Sprite = sprite;
    return object;
}

// A place beside the table with its picture and the soft shadow it casts on the felt.
SceneObject& Place(World& world, const std::string& name, SceneObject* parent, const glm::vec3& position,
                   const engine::Sprite& picture) {
    SceneObject& place = Sprite(world, name, parent, position, picture);
    // A child at a positive z, away from the camera, so it lies behind the picture and shows below
    // it by the offset.
    Sprite(world, "Shadow", &place, {ShadowOffset, ShadowDepth}, Pictures::SlotShadow());
    return place;
}

void AddSlotCollider(SceneObject& place) {
    // The box has the size of the slot picture; if the two drift apart, the pointer misses the
    // visible edge or hits empty felt.
    place.AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(Pictures::SlotWidth, Pictures::SlotHeight, 0.1f));
}

}  // namespace

// Worked out afresh on each call, so the steps of one build agree only while the screen keeps its
// size.
TableLayout InGameScene::Layout(World& world) { return TableLayout::For(world.GetScreen()); }

void InGameScene::BuildCamera(World& world) {
    const TableLayout layout = Layout(world);
    SceneObject& object = world.CreateObject(InGameScene::MainCameraName);
    object.Tag = engine::Camera::MainCameraTag;
    object.GetTransform().SetPosition(CameraPosition);
    auto& camera = object.AddComponent<engine::Camera>();
    // Without perspective, depth decides what covers what but not size: the felt far behind the
    // table is not drawn smaller.
    camera.Orthographic = true;
    camera.ClearColor = Pictures::Backdrop().ToColor32();

    // Beyond the felt the camera's clear colour shows: the room around the table.
    SceneObject& background = world.CreateObject(InGameScene::BackgroundName, &object);
    // Local to the camera, so the room travels with it. With the camera at z -60 it starts at
    // world z 50.
    background.GetTransform().SetLocalPosition({0.0f, 0.0f, BackgroundDistance});
    // The blurred room around the table; its picture is made wide enough to fill any window.
    SceneObject& room = world.CreateObject("RoomPicture", &background);
    // One factor for all three axes keeps the picture's proportions. A reference width of 2000 and
    // a wanted width of 40 would give 40 / (2000 / 100) = 2.
    room.GetTransform().SetLocalScale(glm::vec3(Pictures::RoomPictureWidth / (Core::InGameBackGround::ReferencePictureWidth / 100.0f)));
    room.AddComponent<Core::InGameBackGround>();
    // The felt lies still under the table while the camera frames it.
    SceneObject& felt = world.CreateObject(InGameScene::FeltName);
    // A world position on an object without a parent, unlike the room: -60 + 110 - 2 = 48, just in
    // front of the room. It must be set before LayFelt, which keeps the z it finds.
    felt.GetTransform().SetPosition({0.0f, 0.0f, CameraPosition.z + BackgroundDistance - FeltInFront});
    LayFelt(felt.AddComponent<engine::QuadRenderer>(), layout);

    auto& manager = object.AddComponent<UI::InGame::InGameCameraManager>();
    manager.InGameBackGroundTrans = &background;
    FrameTable(manager, layout);
}

void InGameScene::LayFelt(engine::QuadRenderer& felt, const TableLayout& layout) {
    engine::Transform& transform = felt.GetTransform();
    transform.SetPosition({layout.FeltCentre(), transform.Position().z});
    felt.Width = layout.FeltSize().x;
    felt.Height = layout.FeltSize().y;
    // The texture is requested for this size, so it has to be renewed whenever the quad's size
    // changes.
    felt.GetMaterial().MainTexture = Pictures::Felt(layout.FeltSize());
}

void InGameScene::FrameTable(UI::InGame::InGameCameraManager& camera, const TableLayout& layout) {
    camera.FrameMin = layout.FrameMin;
    camera.FrameMax = layout.FrameMax;
    camera.PhoneRuleFirst = !layout.Wide;
}

namespace {

void BuildDrivers(World& world) {
    SceneObject& start = world.CreateObject(InGameScene::CardsStartPointName);
    start.GetTransform().SetPosition(CardsStartPoint);
    SetCardPrefabs(world.CreateObject("LevelManager").AddComponent<Cards::LevelManager>());
    world.CreateObject("CardManager").AddComponent<Cards::CardManager>().CardsStartPoint = &start;
}

void BuildHandSlots(World& world, const TableLayout& layout) {
    // The row stays at the origin, so the slots' local positions are also their positions on the
    // table.
    SceneObject& row = world.CreateObject(InGameScene::HandSlotManagerName);
    for (int i = 0; i < InGameScene::HandSlotCount; ++i) {
        SceneObject& object =
            Place(world, InGameScene::HandSlotName(i), &row, At(layout.HandSlots[i]), Pictures::HandSlot());
        object.Tag = Cards::Card::HandSlotTag;
        AddSlotCollider(object);
        SceneObject& glow = Sprite(world, "Glow", &object, {0.0f, 0.0f, GlowDepth}, Pictures::SlotGlow());
        // Lies 0.01 in front of the slot picture and stays off until it is switched on; the slot
        // gets it as MyGlowEffect.
        glow.SetActive(false);
        SceneObject& anchor = world.CreateObject("StreakSliderPlace", &object);
        anchor.GetTransform().SetLocalPosition({0.0f, StreakSliderHeight, 0.0f});
        auto& slot = object.AddComponent<Cards::HandSlot>();
        // The loop and the layout count from 0, places from 1: i = 0 is place 1.
        slot.HandSlotPlace = i + 1;
        slot.ActiveSprite = Pictures::HandSlot();
        slot.HoverSprite = Pictures::HandSlot();
        slot.MyGlowEffect = &glow;
        slot.StreakSliderPlace = &anchor;
    }
    row.AddComponent<Cards::HandSlotManager>();
}

void BuildDiscardSlot(World& world, const TableLayout& layout) {
    SceneObject& object = Place(world, InGameScene::DiscardSlotName, nullptr, At(layout.DiscardSlot), Pictures::DiscardSlot(false));
    object.Tag = Cards::Card::DiscardSlotTag;
    AddSlotCollider(object);
    SceneObject& counter = Sprite(world, "Counter", &object, CounterOffset, Pictures::CounterDisc(false));
    SceneObject& number = world.CreateObject("CounterTMP", &counter);
    // Depths add up through the parents: -0.05 for the disc and -0.01 here put the number at
    // -0.06, in front of both the disc and the slot.
    number.GetTransform().SetLocalPosition({0.0f, 0.0f, -0.01f});
    number.AddComponent<engine::QuadRenderer>().GetMaterial().Tint = SceneBackdrop::Cream();
    auto& label = number.AddComponent<Cards::CardComponents::BombCards::BombCounterLabel>();
    label.Height = CounterTextHeight;
    number.AddComponent<UI::InGame::Texts::RemainingDiscardTMP>();

    auto& slot = object.AddComponent<Cards::DiscardSlot>();
    slot.ActiveSprite = Pictures::DiscardSlot(false);
    slot.HoverSprite = Pictures::DiscardSlot(true);
    slot.CounterBGSpriteRenderer = counter.GetComponent<engine::SpriteRenderer>();
    slot.CounterNormalBGSprite = Pictures::CounterDisc(false);
    slot.CounterRewardedBGSprite = Pictures::CounterDisc(true);
    slot.CounterTMP = &label;
}

// Where the deck and the wild card slot lie; what they do is theirs.
void BuildSidePlaces(World& world, const TableLayout& layout) {
    SceneObject& deck = Place(world, InGameScene::DeckName, nullptr, At(layout.Deck), Pictures::DeckPlace());
    deck.Tag = Cards::Card::DeckTag;
    // Of the three places only the deck gets a tag and a collider here; the other two are just
    // pictures at this point.
    AddSlotCollider(deck);
    Place(world, InGameScene::DeckOpenCardPlaceName, nullptr, At(layout.DeckOpenCard), Pictures::DeckOpenCardPlace());
    Place(world, InGameScene::WildCardSlotName, nullptr, At(layout.WildCardSlot), Pictures::WildCardPlace());
}

void BuildTopBar(World& world, const TableLayout& layout) {
    SceneObject& canvas = UiFactory::Canvas(world, InGameScene::CanvasName);
    auto& back = UiFactory::Button(canvas, InGameScene::BackButtonName, InGameScene::TopBarButton(0.0f, 0), "\u2190", SceneBackdrop::Plum());
    back.GetObject().AddComponent<UI::InGame::Buttons::LeaveLevelBut>();
    // Its pill keeps the title readable over a light room.
    auto& pill = UiFactory::Image(canvas, InGameScene::LevelBarName,
                                  Placement::At({0.5f, 1.0f}, {layout.TitleX, TableLayout::TopBarButtonY}, {layout.TitleWidth, TitleHeight}),
                                  SceneBackdrop::Plum().WithAlpha(0.85f), UiFactory::RoundedSprite());
    pill.Type = engine::UIImage::Kind::Sliced;
    // The pill is only a backing, so it must not catch clicks meant for what lies under it.
    pill.RaycastTarget = false;
    // A child that fills the pill with a margin of 10, so it follows when the layout switch
    // changes the pill's width; only the font size has to be set separately.
    auto& level = UiFactory::Label(pill.GetObject(), InGameScene::LevelTitleName, Placement::Fill(10.0f), "", layout.TitleFontSize,
                                   SceneBackdrop::Cream());
    level.Shadow = engine::Color::Black().WithAlpha(0.45f);
    level.GetObject().AddComponent<UI::InGame::Texts::CurrentLevelTmp>();

    // Corner 1 with index 1 is the second place in from the right. Index 0 on that side is not
    // used here, while the back button takes index 0 on the left.
    auto& settings = UiFactory::Button(canvas, "SettingsBut", InGameScene::TopBarButton(1.0f, 1), "\u2699", SceneBackdrop::Plum());
    settings.GetObject().AddComponent<UI::MainMenu::Buttons::SettingsBut>();
    // Over every other screen of the level.
    SceneObject& over = UiFactory::Canvas(world, "SettingsCanvas", SettingsCanvasOrder);
    auto& opener = over.AddComponent<UI::InGame::SettingsMenuOpener>();
    // The menu and the question are both built on this upper canvas; on the main one the question
    // would end up underneath the settings.
    opener.SettingsMenu = &SettingsPanel::Build(over);
    opener.HowToPlayWarning = &InGameEndScreens::HowToPlayWarning(over);

    InGameScene::KeepTableClearOf(canvas, layout.TopBarHeight, layout.HintBand);
}

void BuildInGameScene(World& world) {
    InGameScene::BuildCamera(world);
    BuildDrivers(world);
    InGameScene::BuildTable(world);
    BuildTopBar(world, InGameScene::Layout(world));
    AddInGameScreens(world);
    AddInGameHints(world);
    AddInGameLayoutSwitch(world);
}

}  // namespace

void InGameScene::BuildTable(World& world) {
    const TableLayout layout = Layout(world);
    world.CreateObject("InputManager").AddComponent<Core::InputManager>();
    BuildHandSlots(world, layout);
    BuildDiscardSlot(world, layout);
    BuildSidePlaces(world, layout);
    // Needs the places from BuildSidePlaces, which it finds by name; run earlier, it would log
    // them as missing and leave its parts out.
    AddDeckAndWildCardSlot(world, layout.BelowTheFelt);
    AddKeyboardPlay(world);
}

void InGameScene::KeepTableClearOf(SceneObject& canvas, float topBarHeight, float bottomBand) {
    // With no camera manager in the world this does nothing and logs nothing, so a call made
    // before BuildCamera is simply lost.
    if (auto* camera = canvas.GetWorld().FindObjectOfType<UI::InGame::InGameCameraManager>()) {
        camera->OverlayCanvas = canvas.GetComponent<engine::Canvas>();
        camera->TopBarHeight = topBarHeight;
        camera->BottomBandHeight = bottomBand;
    }
}

Placement InGameScene::TopBarButton(float corner, int fromCorner) {
    constexpr float edge = 15.0f;
    constexpr float gap = 16.0f;
    // Distance from the side of the screen to the button's centre. For a button size of 100, index
    // 0 would give 15 + 50 = 65 and index 1 would give 65 + 116 = 181.
    const float inward = edge + TableLayout::TopBarButtonSize / 2.0f + static_cast<float>(fromCorner) * (TableLayout::TopBarButtonSize + gap);
    // Offsets run from the anchored corner, so on the right the distance is negated to point back
    // into the screen.
    return Placement::At({corner, 1.0f}, {corner > 0.5f ? -inward : inward, TableLayout::TopBarButtonY},
                         glm::vec2(TableLayout::TopBarButtonSize));
}

// The builder is passed, not called, so no objects are made here.
void RegisterInGameScene() { engine::SceneRegistry::Register(Core::GameManager::InGameSceneName, BuildInGameScene); }

}  // namespace content
