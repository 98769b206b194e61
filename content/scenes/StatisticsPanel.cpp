#include "content/scenes/StatisticsPanel.h"

#include "content/scenes/SceneBackdrop.h"
#include "content/ui/ModalPanel.h"
#include "content/ui/UiFactory.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIText.h"
#include "game/ui/mainmenu/StatisticsMenu.h"

namespace content {

namespace {

using UI::MainMenu::StatisticsMenu;

// Reference units, as the settings panel's.
constexpr float PanelWidth = 900.0f;
constexpr float LineHeight = 96.0f;
constexpr float FooterHeight = 50.0f;
constexpr float TextSize = 46.0f;
constexpr float SideMargin = 70.0f;
constexpr glm::vec2 CaptionSize{470.0f, 90.0f};
constexpr glm::vec2 ValueSize{290.0f, 90.0f};

}  // namespace

engine::SceneObject& StatisticsPanel::Build(engine::SceneObject& canvas) {
    const auto& lines = StatisticsMenu::Lines();
    const float height = ModalPanel::HeaderHeight + FooterHeight + LineHeight * static_cast<float>(lines.size());
    const ModalPanel frame = ModalPanel::Build(canvas, Name, {PanelWidth, height}, "Statistics", "StatisticsCloseBut");

    auto& menu = frame.Root.AddComponent<StatisticsMenu>();
    float top = ModalPanel::HeaderHeight;
    for (const StatisticsMenu::Line& line : lines) {
        engine::SceneObject& row = UiFactory::Panel(
            frame.Panel, line.Name, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, -top - LineHeight / 2}, {0.0f, LineHeight}});
        auto& caption = UiFactory::Label(row, "Caption", Placement::At({0.0f, 0.5f}, {SideMargin + CaptionSize.x / 2, 0}, CaptionSize),
                                         line.Caption, TextSize, SceneBackdrop::Cream());
        caption.Align = engine::UIText::Alignment::Left;
        auto& value = UiFactory::Label(row, "Value", Placement::At({1.0f, 0.5f}, {-SideMargin - ValueSize.x / 2, 0}, ValueSize), "0",
                                       TextSize, SceneBackdrop::Gold());
        value.Align = engine::UIText::Alignment::Right;
        menu.ValueTexts.emplace_back(&value);
        top += LineHeight;
    }
    frame.Root.SetActive(false);
    return frame.Root;
}

}  // namespace content
