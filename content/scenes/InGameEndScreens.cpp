/*
 * Builds the level's result screens and yes-or-no questions, each a dim root with a panel on it,
 * and leaves them hidden. Build makes two win screens, two fail screens and two questions and
 * stores their addresses in the manager. The withRoom flag and a null subtitle turn one builder
 * into a fuller or a plainer form. HowToPlayWarning uses the same question builder but returns its
 * result to the caller and leaves the manager alone.
 */
#include "content/scenes/InGameEndScreens.h"

#include <string>

#include "content/rooms/CustomerPortrait.h"
#include "content/scenes/InGamePanels.h"
#include "content/scenes/InGameScreenArt.h"
#include "content/scenes/SceneBackdrop.h"
#include "content/ui/UiFactory.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "game/ui/ingame/ClosablePanel.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "game/ui/ingame/buttons/PanelCloseBut.h"
#include "game/ui/ingame/buttons/HowToPlayYesBtn.h"
#include "game/ui/ingame/buttons/LeaveLevelButtons.h"
#include "game/ui/ingame/buttons/RestartYesBtn.h"
#include "game/ui/ingame/buttons/TryAgainBut.h"
#include "game/ui/ingame/buttons/WinContinueBut.h"
#include "game/progress/PlayerManager.h"
#include "game/ui/ingame/texts/LevelFailReasonTmp.h"
#include "game/ui/ingame/texts/LevelGoldEarnedTmp.h"
#include "game/ui/mainmenu/images/CustomerIMG.h"

namespace content {

namespace {

// The panels come in slowly enough that the last card's completion and the coins stay in sight.
constexpr float WinAppear = 0.5f;
constexpr float FailAppear = 0.4f;
constexpr glm::vec2 CustomerSize{230, 230};
// A panel with the medallion sits lower, so the medallion stays on a landscape screen.
constexpr glm::vec2 PanelUnderCustomer{0, -20};

// The customer of the player's room, a medallion on the panel's top edge (group 1 only).
template <class Picture>
void Customer(engine::SceneObject& panel) {
    // Replaces the position Overlay gave the panel: 20 below the middle instead of 40 above. A win
    // panel 780 tall then has its top edge at 370, and the medallion, centred 10 higher and 230
    // tall, ends at 495 above the middle rather than 555.
    panel.GetComponent<engine::UIRect>()->SetAnchoredPosition(PanelUnderCustomer);
    auto& image = UiFactory::Image(panel, "Customer", Placement::At({0.5f, 1.0f}, {0, 10}, CustomerSize), engine::Color::White());
    auto& picture = image.GetObject().AddComponent<Picture>();
    // Rooms are numbered from 1 up to and including the last, and are pushed in that order, so
    // room 3 lands at index 2.
    for (int room = 1; room <= Core::PlayerManager::MaxLivingRoomIndex; ++room) picture.Customers.push_back(CustomerPortrait::OfRoom(room));
}

// Win: the title, what the level paid, and the way on.
engine::SceneObject& WinScreen(engine::SceneObject& canvas, const std::string& name, const char* subtitle, bool withRoom) {
    engine::SceneObject* root = nullptr;
    engine::SceneObject& panel = InGamePanels::Overlay(canvas, root, name, {820, withRoom ? 780.0f : 760.0f}, WinAppear);
    if (withRoom) Customer<UI::MainMenu::Images::WinCustomerIMG>(panel);
    // The medallion reaches 105 below the top edge. A title 110 tall centred at -190 starts at
    // -135 and clears it by 30; without a medallion -120 is enough.
    InGamePanels::Title(panel, InGameEndScreens::WinTitle, withRoom ? -190 : -120);
    UiFactory::Image(panel, "GoldIcon", Placement::At({0.5f, 0.5f}, {-120, 0}, {120, 120}), engine::Color::White(),
                     InGameScreenArt::Coin());
    // Blank at build time: the amount is not known before the level is played, so the component on
    // the same object has to fill it in.
    UiFactory::Label(panel, "GoldEarned", Placement::At({0.5f, 0.5f}, {70, 0}, {300, 120}), "", 92, SceneBackdrop::Gold())
        .GetObject()
        .AddComponent<UI::InGame::Texts::LevelGoldEarnedTmp>();
    // A null subtitle means no label at all, not an empty one.
    if (subtitle)
        UiFactory::Label(panel, "Subtitle", Placement::At({0.5f, 0.5f}, {0, -120}, {700, 70}), subtitle, 46, SceneBackdrop::Cream());
    UiFactory::Button(panel, "WinContinueBut", Placement::At({0.5f, 0.0f}, {0, 130}, {480, 160}), "CONTINUE", SceneBackdrop::Teal())
        .GetObject()
        .AddComponent<UI::InGame::Buttons::WinContinueBut>();
    // Hiding the root, not the panel, takes the dim and everything on it away together.
    root->SetActive(false);
    return *root;
}

// Fail: the title, why the level was lost, another go and the way back to the room screen.
// Group 1's screens show the customer of the player's room.
engine::SceneObject& FailScreen(engine::SceneObject& canvas, const std::string& name, const char* subtitle, bool withRoom) {
    engine::SceneObject* root = nullptr;
    engine::SceneObject& panel = InGamePanels::Overlay(canvas, root, name, {820, withRoom ? 740.0f : 680.0f}, FailAppear);
    if (withRoom) Customer<UI::MainMenu::Images::FailCustomerIMG>(panel);
    InGamePanels::Title(panel, InGameEndScreens::FailTitle, withRoom ? -190 : -120);
    // The reason covers 10 to 90 above the middle and the subtitle -65 to 5, so the two lines stay
    // apart when both are there.
    UiFactory::Label(panel, "FailReason", Placement::At({0.5f, 0.5f}, {0, 50}, {760, 80}), "", 54, SceneBackdrop::Gold())
        .GetObject()
        .AddComponent<UI::InGame::Texts::LevelFailReasonTmp>();
    if (subtitle)
        UiFactory::Label(panel, "Subtitle", Placement::At({0.5f, 0.5f}, {0, -30}, {700, 70}), subtitle, 46, SceneBackdrop::Cream());
    // The two buttons share the row evenly: this one covers -360 to 60 and the other 90 to 360,
    // which leaves a gap of 30 and a margin of 50 at either side of the 820 wide panel.
    UiFactory::Button(panel, "TryAgainBut", Placement::At({0.5f, 0.0f}, {-150, 130}, {420, 160}), "TRY AGAIN", InGamePanels::Brick())
        .GetObject()
        .AddComponent<UI::InGame::Buttons::TryAgainBut>();
    // Without the rooms the way back leads to the plain menu.
    UiFactory::Button(panel, "BackToRoomBut", Placement::At({0.5f, 0.0f}, {225, 130}, {270, 160}), withRoom ? "ROOM" : "MENU",
                      SceneBackdrop::Plum())
        .GetObject()
        .AddComponent<UI::InGame::Buttons::BackToRoomBut>();
    root->SetActive(false);
    return *root;
}

// A question that loses the level, "<what>Warning": its title, the warning, the yes button
// "<what>YesBtn" and a close button "<what>NoBtn".
template <class YesButton>
engine::SceneObject& LosingQuestion(engine::SceneObject& canvas, const std::string& what, const char* title, const char* yes) {
    engine::SceneObject* root = nullptr;
    // A duration of 0 makes Overlay leave out the appear animation. With `what` as "Restart" the
    // objects become RestartWarning, RestartYesBtn and RestartNoBtn, so changing it renames all
    // three.
    engine::SceneObject& panel = InGamePanels::Overlay(canvas, root, what + "Warning", {820, 640}, 0.0f);
    root->AddComponent<UI::InGame::ClosablePanel>();
    InGamePanels::Title(panel, title, -180);
    // The restart and both ways of leaving share this text, so its wording has to fit all of them.
    UiFactory::Label(panel, "Warning", Placement::At({0.5f, 0.5f}, {0, 20}, {760, 70}), InGameEndScreens::RestartText, 42,
                     SceneBackdrop::Cream());
    UiFactory::Button(panel, what + "YesBtn", Placement::At({0.5f, 0.0f}, {0, 120}, {480, 160}), yes, InGamePanels::Brick())
        .GetObject()
        .AddComponent<YesButton>();
    UiFactory::Button(panel, what + "NoBtn", Placement::At({1.0f, 1.0f}, {-95, -95}, {160, 160}), "\u2715", SceneBackdrop::Plum())
        .GetObject()
        .AddComponent<UI::InGame::Buttons::PanelCloseBut>();
    root->SetActive(false);
    return *root;
}

}  // namespace

void InGameEndScreens::Build(engine::SceneObject& canvas, UI::InGame::InGameUIManager& manager) {
    manager.WinScreen = &WinScreen(canvas, "WinScreen", "Spend it on your parlour", true);
    manager.FailScreen = &FailScreen(canvas, "FailScreen", "Your parlour will wait", true);
    // Null and false give the plain pair: no customer, no subtitle, shorter panels, and MENU in
    // place of ROOM on the fail screen.
    manager.NoMetaWinScreen = &WinScreen(canvas, "NoMetaWinScreen", nullptr, false);
    manager.NoMetaFailScreen = &FailScreen(canvas, "NoMetaFailScreen", nullptr, false);
    manager.RestartWarning =
        &LosingQuestion<UI::InGame::Buttons::RestartYesBtn>(canvas, "Restart", InGameEndScreens::RestartTitle, "RESTART");
    manager.LeaveLevelWarning =
        &LosingQuestion<UI::InGame::Buttons::LeaveLevelYesBtn>(canvas, "LeaveLevel", InGameEndScreens::LeaveLevelTitle, "LEAVE");
}

engine::SceneObject& InGameEndScreens::HowToPlayWarning(engine::SceneObject& canvas) {
    // Nothing here keeps this question, so the caller must hold on to the reference; the level
    // scene gives it to its settings opener.
    return LosingQuestion<UI::InGame::Buttons::HowToPlayYesBtn>(canvas, "HowToPlay", HowToPlayTitle, "LEAVE");
}

}  // namespace content
