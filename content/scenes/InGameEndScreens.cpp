#include "content/scenes/InGameEndScreens.h"

#include <string>

#include "content/scenes/InGameScreenArt.h"
#include "content/scenes/SceneBackdrop.h"
#include "content/ui/UiFactory.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/ingame/ClosablePanel.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "game/ui/ingame/buttons/PanelCloseBut.h"
#include "game/ui/ingame/buttons/HowToPlayYesBtn.h"
#include "game/ui/ingame/buttons/RestartYesBtn.h"
#include "game/ui/ingame/buttons/TryAgainBut.h"
#include "game/ui/ingame/buttons/WinContinueBut.h"
#include "game/ui/ingame/texts/LevelGoldEarnedTmp.h"

namespace content {

namespace {

engine::Color Brick() { return {0.72f, 0.22f, 0.2f, 1.0f}; }

// The dimmed table and a baize panel on it; returns the panel.
engine::SceneObject& Overlay(engine::SceneObject& canvas, engine::SceneObject*& root, const std::string& name, glm::vec2 panelSize) {
    auto& dim = UiFactory::Image(canvas, name, Placement::Fill(), engine::Color::Black().WithAlpha(0.62f));
    root = &dim.GetObject();
    auto& panel = UiFactory::Image(*root, "Panel", Placement::At({0.5f, 0.5f}, {0, 40}, panelSize), engine::Color::White(),
                                   InGameScreenArt::Felt());
    panel.Type = engine::UIImage::Kind::Sliced;
    return panel.GetObject();
}

engine::UIText& Title(engine::SceneObject& panel, const char* text, float y) {
    auto& title = UiFactory::Label(panel, "Title", Placement::At({0.5f, 1.0f}, {0, y}, {760, 110}), text, 72, SceneBackdrop::Cream());
    title.Shadow = engine::Color::Black().WithAlpha(0.45f);
    return title;
}

// Win: the title, what the level paid, and the way on.
engine::SceneObject& WinScreen(engine::SceneObject& canvas, const std::string& name, const char* subtitle) {
    engine::SceneObject* root = nullptr;
    engine::SceneObject& panel = Overlay(canvas, root, name, {820, 760});
    Title(panel, InGameEndScreens::WinTitle, -120);
    UiFactory::Image(panel, "GoldIcon", Placement::At({0.5f, 0.5f}, {-120, 20}, {120, 120}), engine::Color::White(),
                     InGameScreenArt::Coin());
    UiFactory::Label(panel, "GoldEarned", Placement::At({0.5f, 0.5f}, {70, 20}, {300, 120}), "", 92, SceneBackdrop::Gold())
        .GetObject()
        .AddComponent<UI::InGame::Texts::LevelGoldEarnedTmp>();
    if (subtitle)
        UiFactory::Label(panel, "Subtitle", Placement::At({0.5f, 0.5f}, {0, -100}, {700, 70}), subtitle, 46, SceneBackdrop::Cream());
    UiFactory::Button(panel, "WinContinueBut", Placement::At({0.5f, 0.0f}, {0, 130}, {480, 160}), "CONTINUE", SceneBackdrop::Teal())
        .GetObject()
        .AddComponent<UI::InGame::Buttons::WinContinueBut>();
    root->SetActive(false);
    return *root;
}

// Fail: the title and another go.
engine::SceneObject& FailScreen(engine::SceneObject& canvas, const std::string& name, const char* subtitle) {
    engine::SceneObject* root = nullptr;
    engine::SceneObject& panel = Overlay(canvas, root, name, {820, 620});
    Title(panel, InGameEndScreens::FailTitle, -120);
    if (subtitle)
        UiFactory::Label(panel, "Subtitle", Placement::At({0.5f, 0.5f}, {0, 20}, {700, 70}), subtitle, 46, SceneBackdrop::Cream());
    UiFactory::Button(panel, "TryAgainBut", Placement::At({0.5f, 0.0f}, {0, 130}, {480, 160}), "TRY AGAIN", Brick())
        .GetObject()
        .AddComponent<UI::InGame::Buttons::TryAgainBut>();
    root->SetActive(false);
    return *root;
}

// A question that loses the level, "<what>Warning": its title, the warning, the yes button
// "<what>YesBtn" and a close button "<what>NoBtn".
template <class YesButton>
engine::SceneObject& LosingQuestion(engine::SceneObject& canvas, const std::string& what, const char* title, const char* yes) {
    engine::SceneObject* root = nullptr;
    engine::SceneObject& panel = Overlay(canvas, root, what + "Warning", {820, 640});
    root->AddComponent<UI::InGame::ClosablePanel>();
    Title(panel, title, -180);
    UiFactory::Label(panel, "Warning", Placement::At({0.5f, 0.5f}, {0, 20}, {760, 70}), InGameEndScreens::RestartText, 42,
                     SceneBackdrop::Cream());
    UiFactory::Button(panel, what + "YesBtn", Placement::At({0.5f, 0.0f}, {0, 120}, {480, 160}), yes, Brick())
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
    manager.WinScreen = &WinScreen(canvas, "WinScreen", "Spend it on your parlour");
    manager.FailScreen = &FailScreen(canvas, "FailScreen", "Your parlour will wait");
    manager.NoMetaWinScreen = &WinScreen(canvas, "NoMetaWinScreen", nullptr);
    manager.NoMetaFailScreen = &FailScreen(canvas, "NoMetaFailScreen", nullptr);
    manager.RestartWarning =
        &LosingQuestion<UI::InGame::Buttons::RestartYesBtn>(canvas, "Restart", InGameEndScreens::RestartTitle, "RESTART");
}

engine::SceneObject& InGameEndScreens::HowToPlayWarning(engine::SceneObject& canvas) {
    return LosingQuestion<UI::InGame::Buttons::HowToPlayYesBtn>(canvas, "HowToPlay", HowToPlayTitle, "LEAVE");
}

}  // namespace content
