#include "content/scenes/SettingsPanel.h"

#include <functional>
#include <string>
#include <vector>

#include "content/scenes/SceneBackdrop.h"
#include "content/ui/UiFactory.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Raster.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "game/ui/common/FitInCanvas.h"
#include "game/ui/common/PanelAppear.h"
#include "game/ui/ingame/buttons/PanelCloseBut.h"
#include "game/ui/mainmenu/SettingsMenu.h"
#include "content/scenes/InGameKeys.h"
#include "game/ui/mainmenu/buttons/IdleHintBut.h"
#include "game/ui/mainmenu/buttons/MenuButtons.h"
#include "game/ui/mainmenu/buttons/MusicBut.h"
#include "game/ui/mainmenu/buttons/SoundSFXBut.h"
#include "game/ui/mainmenu/buttons/VibrationBut.h"

namespace content {

namespace {

using engine::Raster;
using UI::MainMenu::Buttons::SettingToggleBut;

// Reference units; a row's controls are 160 tall, 88 pixels on a phone.
constexpr float PanelWidth = 900.0f;
constexpr float HeaderHeight = 190.0f;
constexpr float RowHeight = 180.0f;
constexpr float KeysRowHeight = 230.0f;
constexpr float FooterHeight = 40.0f;
constexpr float ControlHeight = 160.0f;
constexpr glm::vec2 SwitchSize{260.0f, ControlHeight};

// A sliding switch: a rounded track with its knob at the end it is switched to.
engine::Sprite SwitchPicture(bool on) {
    static engine::TexturePtr made[2];
    engine::TexturePtr& texture = made[on];
    if (!texture)
        texture = std::make_shared<engine::Texture>(
            260, 160,
            [on] {
                engine::Image image(260, 160);
                Raster raster(image);
                const engine::Color32 track = on ? SceneBackdrop::Teal().ToColor32() : engine::Color32{96, 78, 92, 255};
                const auto body = Raster::Path::RoundedRect({14, 24}, {232, 112}, 56);
                raster.Shadow(body, {0, 5}, 6, {20, 8, 18, 140});
                raster.Fill(body, Raster::Paint::Solid(track));
                const glm::vec2 knob{on ? 190.0f : 70.0f, 80.0f};
                raster.Shadow(Raster::Path::Circle(knob, 46), {0, 4}, 5, {20, 8, 18, 120});
                raster.Fill(Raster::Path::Circle(knob, 46), Raster::Paint::Solid(SceneBackdrop::Cream().ToColor32()));
                Raster::TextStyle style;
                style.PixelHeight = 40;
                style.Fill = Raster::Paint::Solid(SceneBackdrop::Cream().ToColor32());
                raster.Text(on ? "ON" : "OFF", {on ? 88.0f : 172.0f, 80.0f}, style);
                return image;
            },
            on ? "SwitchOn" : "SwitchOff");
    engine::Sprite sprite;
    sprite.Source = texture;
    return sprite;
}

// One row of the panel, hung below the ones before it.
struct Row {
    const char* Name;
    std::function<void(engine::SceneObject& row)> Fill;
    bool Shown = true;
    float Height = RowHeight;
};

template <class Toggle>
Row SwitchRow(const char* name, const char* caption) {
    return {name, [caption](engine::SceneObject& row) {
                auto& label = UiFactory::Label(row, "Caption", Placement::At({0.0f, 0.5f}, {250, 0}, {420, 120}), caption, 62,
                                               SceneBackdrop::Cream());
                label.Align = engine::UIText::Alignment::Left;
                auto& image = UiFactory::Image(row, "Switch", Placement::At({1.0f, 0.5f}, {-200, 0}, SwitchSize),
                                               engine::Color::White(), SwitchPicture(true));
                image.GetObject().AddComponent<engine::UIButton>();
                SettingToggleBut& toggle = image.GetObject().AddComponent<Toggle>();
                toggle.OnSprite = SwitchPicture(true);
                toggle.OffSprite = SwitchPicture(false);
            }};
}

Row HowToPlayRow() {
    return {"HowToPlayRow",
            [](engine::SceneObject& row) {
                UiFactory::Button(row, "HowToPlayBut", Placement::At({0.5f, 0.5f}, {0, 0}, {600, ControlHeight}), "HOW TO PLAY",
                                  SceneBackdrop::Teal())
                    .GetObject()
                    .AddComponent<UI::MainMenu::Buttons::HowToPlayBut>();
            }};
}

Row KeysRow() {
    return {"KeysRow",
            [](engine::SceneObject& row) {
                auto& keys = UiFactory::Label(row, "Keys", Placement::Fill(20.0f), InGameKeys::KeyList, 38, SceneBackdrop::Cream());
                keys.Bold = false;
                keys.WordWrap = false;
            },
            true, KeysRowHeight};
}

std::vector<Row> Rows() {
    return {
        SwitchRow<UI::MainMenu::Buttons::SoundSFXBut>("SoundRow", "Sound"),
        SwitchRow<UI::MainMenu::Buttons::MusicBut>("MusicRow", "Music"),
        SwitchRow<UI::MainMenu::Buttons::VibrationBut>("VibrationRow", "Vibration"),
        SwitchRow<UI::MainMenu::Buttons::IdleHintBut>("IdleHintRow", "Idle hint"),
        HowToPlayRow(),
        KeysRow(),
    };
}

}  // namespace

engine::SceneObject& SettingsPanel::Build(engine::SceneObject& canvas) {
    const std::vector<Row> rows = Rows();
    float height = HeaderHeight + FooterHeight;
    for (const Row& row : rows) height += row.Shown ? row.Height : 0.0f;

    // A dim over everything that catches every press outside the panel.
    auto& dim = UiFactory::Image(canvas, Name, Placement::Fill(), engine::Color::Black().WithAlpha(0.6f));
    engine::SceneObject& root = dim.GetObject();
    engine::SceneObject& fit = UiFactory::Panel(root, "Fit", Placement::Fill());
    auto& rim = UiFactory::Image(fit, "Panel", Placement::At({0.5f, 0.5f}, {0, 0}, {PanelWidth, height}), SceneBackdrop::Gold(),
                                 UiFactory::RoundedSprite());
    fit.AddComponent<UI::FitInCanvas>().Content = rim.GetObject().GetComponent<engine::UIRect>();
    rim.Type = engine::UIImage::Kind::Sliced;
    engine::SceneObject& panel = rim.GetObject();
    auto& face = UiFactory::Image(panel, "Face", Placement::Fill(8.0f), SceneBackdrop::Plum(), UiFactory::RoundedSprite());
    face.Type = engine::UIImage::Kind::Sliced;

    auto& title = UiFactory::Label(panel, "Title", Placement::At({0.5f, 1.0f}, {-60, -HeaderHeight / 2}, {560, 120}), "Settings",
                                   80, SceneBackdrop::Cream());
    title.Shadow = engine::Color::Black().WithAlpha(0.45f);
    UiFactory::Button(panel, "SettingsCloseBut",
                      Placement::At({1.0f, 1.0f}, {-ControlHeight / 2 - 30, -HeaderHeight / 2}, {ControlHeight, ControlHeight}),
                      "\u2715", SceneBackdrop::Teal())
        .GetObject()
        .AddComponent<UI::InGame::Buttons::PanelCloseBut>();

    float top = HeaderHeight;
    for (const Row& row : rows) {
        engine::SceneObject& object = UiFactory::Panel(
            panel, row.Name, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, -top - row.Height / 2}, {0.0f, row.Height}});
        row.Fill(object);
        if (row.Shown) top += row.Height;
        else object.SetActive(false);
    }

    root.AddComponent<UI::MainMenu::SettingsMenu>();
    auto& appear = root.AddComponent<UI::PanelAppear>();
    appear.Backdrop = &dim;
    appear.Panel = &panel;
    root.SetActive(false);
    return root;
}

}  // namespace content
