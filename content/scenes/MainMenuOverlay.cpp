/*
 * Builds the overlay canvas and fills the manager's fields with the objects it has to show, hide
 * or reach. The manager is added first because most of the builders write into it. The top bar,
 * any save warning, the play button and the settings panel are made in both forms of the screen;
 * the item menus, speech bubble and modal panels need the rooms. Both modal panels are built whole
 * and then deactivated. The room must already be in the world, since the room-complete panel looks
 * up its closing camera during the build.
 */
#include "content/scenes/MainMenuOverlay.h"

#include <optional>
#include <string>

#include "content/scenes/InGameScreenArt.h"
#include "content/scenes/ItemMenus.h"
#include "content/scenes/MainMenuArt.h"
#include "content/scenes/SceneBackdrop.h"
#include "content/scenes/SettingsPanel.h"
#include "content/scenes/SpeechBubble.h"
#include "content/ui/ScreenShape.h"
#include "content/ui/UiFactory.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/meta/EndGameCamera.h"
#include "game/progress/SavingSystem.h"
#include "game/ui/common/GoldCoinTmp.h"
#include "game/ui/common/PanelAppear.h"
#include "game/ui/ingame/ClosablePanel.h"
#include "game/ui/ingame/buttons/PanelCloseBut.h"
#include "game/ui/mainmenu/MainMenuNextLevelTmp.h"
#include "game/ui/mainmenu/MainMenuUIManager.h"
#include "game/ui/mainmenu/MetaCompletePanel.h"
#include "game/ui/mainmenu/buttons/MenuButtons.h"
#include "game/ui/mainmenu/buttons/PlayButton.h"
#include "game/ui/mainmenu/buttons/SettingsBut.h"

namespace content {

namespace {

using engine::SceneObject;
using UI::MainMenu::MainMenuUIManager;
namespace Buttons = UI::MainMenu::Buttons;

// Reference units; every control is at least 160 tall, 88 pixels on a phone.
constexpr float ControlSize = 160.0f;
// Measured from the top edge to the centre of the controls, so a 160 tall button covers 40 to 200
// below it.
constexpr float TopBarY = -120.0f;

void BuildTopBar(SceneObject& canvas, MainMenuUIManager& manager) {
    auto& goldPill = UiFactory::Image(canvas, "MainMenuGoldCurrency", Placement::At({0.0f, 1.0f}, {240, TopBarY}, {360, 130}),
                                      SceneBackdrop::Plum().WithAlpha(0.85f), UiFactory::RoundedSprite());
    goldPill.Type = engine::UIImage::Kind::Sliced;
    UiFactory::Image(goldPill.GetObject(), "GoldIcon", Placement::At({0.0f, 0.5f}, {60, 0}, {92, 92}), engine::Color::White(),
                     InGameScreenArt::Coin());
    // The text starts empty; the GoldCoinTmp component is attached to the label's own object.
    UiFactory::Label(goldPill.GetObject(), "GoldCoinTmp", Placement::At({0.5f, 0.5f}, {40, 0}, {250, 100}), "", 60,
                     SceneBackdrop::Cream())
        .GetObject()
        .AddComponent<UI::InGame::Texts::GoldCoinTmp>();
    manager.MainMenuGoldCurrency = &goldPill.GetObject();

    auto& settings = UiFactory::Button(canvas, "SettingsBut", Placement::At({1.0f, 1.0f}, {-120, TopBarY}, glm::vec2(ControlSize)),
                                       "\u2699", SceneBackdrop::Plum());
    settings.GetObject().AddComponent<Buttons::SettingsBut>();
    manager.SettingsBut = &settings.GetObject();
}

// When a save file could not be read at start, the player hears why nothing is kept this time.
void BuildSaveTrouble(SceneObject& canvas) {
    // Read once, while the canvas is built. With no reason given there is no strip at all. The
    // strip covers 225 to 375 below the top edge, clear of the top bar, which ends at 200.
    std::optional<std::string> trouble = Core::SavingSystems::SavingSystem::CannotSaveReason();
    if (!trouble) return;
    // Opaque, so it reads over whatever lies behind it in any window shape.
    auto& strip = UiFactory::Image(canvas, "SaveTrouble", Placement::At({0.5f, 1.0f}, {0, -300}, {1000, 150}),
                                   SceneBackdrop::Plum(), UiFactory::RoundedSprite());
    strip.Type = engine::UIImage::Kind::Sliced;
    UiFactory::Label(strip.GetObject(), "SaveTroubleTmp", Placement::At({0.5f, 0.5f}, {0, 0}, {940, 130}), *trouble, 36,
                     SceneBackdrop::Cream());
}

void BuildPlayRow(SceneObject& canvas, MainMenuUIManager& manager, bool withRooms) {
    // In a window broader than a phone the room's middle is its furniture and their buy buttons:
    // the play row moves to the bottom-right corner, out of their way.
    const bool corner = withRooms && ShapeOf(canvas.GetWorld().GetScreen()) != ScreenShape::Phone;
    // Both placements and the change button's offset are worked out from this size, so a wider
    // play button pushes its neighbour along.
    constexpr glm::vec2 playSize{560, 190};
    // Positions are centres. In the corner the centre lies 310 from the right edge, so the button
    // covers 30 to 590 from it; otherwise it is centred at the bottom, slightly higher.
    const Placement playPlace = corner ? Placement::At({1.0f, 0.0f}, {-(playSize.x / 2 + 30), 150}, playSize)
                                       : Placement::At({0.5f, 0.0f}, {0, 200}, playSize);
    auto& play = UiFactory::Button(canvas, "PlayBut", playPlace, "PLAY", SceneBackdrop::Teal());
    play.GetObject().AddComponent<Buttons::PlayButton>();
    manager.PlayBut = &play.GetObject();
    // The level number rides on the play button, so it goes and comes with it.
    auto& level = UiFactory::Label(play.GetObject(), "NextLevel", Placement::At({0.5f, 1.0f}, {0, 60}, {600, 90}), "", 64,
                                   SceneBackdrop::Cream());
    level.Shadow = engine::Color::Black().WithAlpha(0.5f);
    level.GetObject().AddComponent<UI::MainMenu::Texts::MainMenuNextLevelTmp>();

    // Without rooms there is nothing to restyle, so the manager's ChangeItemsBut is left as it
    // was.
    if (!withRooms) return;
    // Beside the play button in the corner, or alone at the right edge.
    const glm::vec2 changeAt = corner ? glm::vec2(-(playSize.x + 60 + ControlSize / 2), 150) : glm::vec2(-120, 200);
    // In the corner the centre is 560 + 60 + 80 = 700 from the right edge, so the button covers
    // 620 to 780 and keeps a gap of 30 from the play button. Alone it covers 40 to 200.
    auto& change = UiFactory::Button(canvas, "ChangeItemsBut", Placement::At({1.0f, 0.0f}, changeAt, glm::vec2(ControlSize)),
                                     "\u270e", SceneBackdrop::Plum());
    change.GetObject().AddComponent<Buttons::ChangeItemsBut>();
    manager.ChangeItemsBut = &change.GetObject();
}

// A dim over the screen with a panel in its middle, shown with a short slide; returns the panel.
SceneObject& Modal(SceneObject& canvas, const char* name, glm::vec2 size, SceneObject*& root) {
    // The dim fills the canvas and is the root, handed back through the reference parameter.
    // Callers put their components on it and hide or show the whole modal through it, while their
    // contents go into the returned panel.
    auto& dim = UiFactory::Image(canvas, name, Placement::Fill(), engine::Color::Black().WithAlpha(0.6f));
    root = &dim.GetObject();
    auto& rim = UiFactory::Image(*root, "Panel", Placement::At({0.5f, 0.5f}, {0, 0}, size), SceneBackdrop::Gold(),
                                 UiFactory::RoundedSprite());
    rim.Type = engine::UIImage::Kind::Sliced;
    // Inset by 8 on each side, which leaves the gold behind it visible as a rim.
    UiFactory::Image(rim.GetObject(), "Face", Placement::Fill(8.0f), SceneBackdrop::Plum(), UiFactory::RoundedSprite()).Type =
        engine::UIImage::Kind::Sliced;
    // Lives on the root, not on the panel, because it needs both the dim and the panel.
    // BuildMetaComplete later fetches it from there.
    auto& appear = root->AddComponent<UI::PanelAppear>();
    appear.Backdrop = &dim;
    appear.Panel = &rim.GetObject();
    return rim.GetObject();
}

// The offset y runs from the parent's top edge to the label's centre, so going down is negative:
// -110 with a height of 110 covers 55 to 165 below the edge. The width of 820 fits the narrower
// modal, which is 860 wide.
engine::UIText& Text(SceneObject& parent, const char* name, const char* text, float y, float size, float height) {
    auto& label = UiFactory::Label(parent, name, Placement::At({0.5f, 1.0f}, {0, y}, {820, height}), text, size, SceneBackdrop::Cream());
    label.Shadow = engine::Color::Black().WithAlpha(0.4f);
    return label;
}

void BuildNotEnoughGold(SceneObject& canvas, MainMenuUIManager& manager) {
    SceneObject* root = nullptr;
    SceneObject& panel = Modal(canvas, "NotEnoughGoldUI", {860, 680}, root);
    root->AddComponent<UI::InGame::ClosablePanel>();
    Text(panel, "Title", "Not enough gold", -110, 76, 110);
    UiFactory::Image(panel, "GoldIcon", Placement::At({0.5f, 0.5f}, {0, 40}, {130, 130}), engine::Color::White(),
                     InGameScreenArt::Coin());
    Text(panel, "Hint", "Win a level to earn more.", -380, 48, 80);
    UiFactory::Button(panel, "NotEnoughGoldCloseBut", Placement::At({0.5f, 0.0f}, {0, 120}, {420, ControlSize}), "OK",
                      SceneBackdrop::Teal())
        .GetObject()
        .AddComponent<UI::InGame::Buttons::PanelCloseBut>();
    // Hidden after its contents are in place; the manager keeps the root, so activating that one
    // object brings back the dim and the panel together.
    root->SetActive(false);
    manager.NotEnoughGoldUI = root;
}

// One modal holds two full-size contents, one for moving to the next room and one for the end of
// the last. The MetaCompletePanel component receives both, along with the portraits.
void BuildMetaComplete(SceneObject& canvas, MainMenuUIManager& manager) {
    SceneObject* root = nullptr;
    SceneObject& panel = Modal(canvas, "MetaCompleteUI", {880, 900}, root);
    // It opens as the room's closing move begins and waits for its end, so the player sees the
    // finished room move with nothing over it.
    const engine::Ref<EndGameCamera> endCamera(canvas.GetWorld().FindObjectOfType<EndGameCamera>());
    // The delay is a function, so the camera is asked when the panel appears and not now. The
    // captured reference is tested on each call, and without a camera the delay is 0. The
    // component is used without a null check because Modal has just added it.
    root->GetComponent<UI::PanelAppear>()->Delay = [endCamera] { return endCamera ? endCamera->ClosingMoveSeconds() : 0.0f; };
    auto& complete = root->AddComponent<UI::MainMenu::MetaCompletePanel>();

    SceneObject& next = UiFactory::Panel(panel, "NextRoom", Placement::Fill());
    Text(next, "Title", "Room complete!", -110, 80, 110);
    // Room 1's customer is the starting picture; the component holds this image and the list of
    // portraits.
    auto& customer = UiFactory::Image(next, "Customer", Placement::At({0.5f, 0.5f}, {0, 110}, {260, 260}), engine::Color::White(),
                                      MainMenuArt::Customer(1));
    complete.CustomerImage = &customer;
    // Filled in room order, so index 0 is the customer of room 1 and index 2 that of room 3.
    for (int room = 1; room <= 3; ++room) complete.Customers.push_back(MainMenuArt::Customer(room));
    Text(next, "Thanks", "Thank you, it looks wonderful!\nSomeone else needs your touch.", -580, 44, 150);
    UiFactory::Button(next, "NextMetaBut", Placement::At({0.5f, 0.0f}, {0, 130}, {520, 170}), "NEXT ROOM", SceneBackdrop::Teal())
        .GetObject()
        .AddComponent<Buttons::NextMetaBut>();
    complete.NextRoomContent = &next;

    SceneObject& done = UiFactory::Panel(panel, "AllRoomsDone", Placement::Fill());
    Text(done, "Title", "All rooms are done!", -110, 76, 110);
    // The offset (room - 2) * 250 puts the portraits at -250, 0 and 250. At 220 wide they stand 30
    // apart, with the second in the middle.
    for (int room = 1; room <= 3; ++room)
        UiFactory::Image(done, "Customer" + std::to_string(room), Placement::At({0.5f, 0.5f}, {(room - 2) * 250.0f, 60}, {220, 220}),
                         engine::Color::White(), MainMenuArt::Customer(room));
    Text(done, "Thanks", "Thank you from all three of us!\nOur parlours have never looked better.", -600, 44, 150);
    // The cards go on after the last room: the room screen again, finished, with its play button.
    UiFactory::Button(done, "KeepPlayingBut", Placement::At({0.5f, 0.0f}, {0, 130}, {520, 170}), "KEEP PLAYING",
                      SceneBackdrop::Teal())
        .GetObject()
        .AddComponent<Buttons::NextMetaBut>();
    complete.AllRoomsDoneContent = &done;

    // The root is deactivated, not the two contents, so their own active states are left alone
    // here.
    root->SetActive(false);
    manager.MetaCompleteUI = root;
}

}  // namespace

// A new control that exists with the rooms alone belongs in the branch below, and code using its
// manager field must allow for the screen without rooms.
void MainMenuOverlay::Build(engine::World& world, bool withRooms) {
    SceneObject& canvas = UiFactory::Canvas(world, CanvasName);
    auto& manager = canvas.AddComponent<MainMenuUIManager>();
    BuildTopBar(canvas, manager);
    BuildSaveTrouble(canvas);
    BuildPlayRow(canvas, manager, withRooms);
    if (withRooms) {
        ItemMenus::Build(canvas);
        BuildNotEnoughGold(canvas, manager);
        manager.SofaCompleteSpeech = &SpeechBubble::Build(world, &canvas, "SofaCompleteSpeech", SofaCompleteText, 1);
        BuildMetaComplete(canvas, manager);
    }
    // Outside the branch because the settings button in the top bar exists with and without rooms.
    manager.SettingsMenu = &SettingsPanel::Build(canvas);
}

}  // namespace content
