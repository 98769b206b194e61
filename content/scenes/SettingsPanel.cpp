#include "content/scenes/SettingsPanel.h"

#include <functional>
#include <string>
#include <vector>

#include "content/scenes/InGameKeys.h"
#include "content/scenes/SceneBackdrop.h"
#include "content/scenes/StatisticsPanel.h"
#include "content/ui/ModalPanel.h"
#include "content/ui/UiFactory.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Raster.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/mainmenu/SettingsMenu.h"
#include "game/ui/mainmenu/buttons/IdleHintBut.h"
#include "game/ui/mainmenu/buttons/MenuButtons.h"
#include "game/ui/mainmenu/buttons/MusicBut.h"
#include "game/ui/mainmenu/buttons/SoundSFXBut.h"
#include "game/ui/mainmenu/buttons/StatisticsBut.h"
#include "game/ui/mainmenu/buttons/VibrationBut.h"

namespace content {

namespace {

using engine::Raster;
using UI::MainMenu::Buttons::SettingToggleBut;

// Reference units; a row's controls are 160 tall, 88 pixels on a phone.
constexpr float PanelWidth = 900.0f;
constexpr float HeaderHeight = ModalPanel::HeaderHeight;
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

Row StatisticsRow(engine::SceneObject& statistics) {
    return {"StatisticsRow", [&statistics](engine::SceneObject& row) {
                UiFactory::Button(row, "StatisticsBut", Placement::At({0.5f, 0.5f}, {0, 0}, {600, ControlHeight}), "STATISTICS",
                                  SceneBackdrop::Teal())
                    .GetObject()
                    .AddComponent<UI::MainMenu::Buttons::StatisticsBut>()
                    .StatisticsMenu = &statistics;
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

std::vector<Row> Rows(engine::SceneObject& statistics) {
    return {
        SwitchRow<UI::MainMenu::Buttons::SoundSFXBut>("SoundRow", "Sound"),
        SwitchRow<UI::MainMenu::Buttons::MusicBut>("MusicRow", "Music"),
        SwitchRow<UI::MainMenu::Buttons::VibrationBut>("VibrationRow", "Vibration"),
        SwitchRow<UI::MainMenu::Buttons::IdleHintBut>("IdleHintRow", "Idle hint"),
        HowToPlayRow(),
        StatisticsRow(statistics),
        KeysRow(),
    };
}

}  // namespace

engine::SceneObject& SettingsPanel::Build(engine::SceneObject& canvas) {
    const std::vector<Row> rows = Rows(StatisticsPanel::Build(canvas));
    float height = HeaderHeight + FooterHeight;
    for (const Row& row : rows) height += row.Shown ? row.Height : 0.0f;

    const ModalPanel frame = ModalPanel::Build(canvas, Name, {PanelWidth, height}, "Settings", "SettingsCloseBut");
    engine::SceneObject& root = frame.Root;
    engine::SceneObject& panel = frame.Panel;

    float top = HeaderHeight;
    for (const Row& row : rows) {
        engine::SceneObject& object = UiFactory::Panel(
            panel, row.Name, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, -top - row.Height / 2}, {0.0f, row.Height}});
        row.Fill(object);
        if (row.Shown) top += row.Height;
        else object.SetActive(false);
    }

    root.AddComponent<UI::MainMenu::SettingsMenu>();
    root.SetActive(false);
    return root;
}

}  // namespace content
