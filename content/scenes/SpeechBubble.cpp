#include "content/scenes/SpeechBubble.h"

#include "content/scenes/MainMenuArt.h"
#include "content/scenes/SceneBackdrop.h"
#include "content/ui/UiFactory.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/common/PanelAppear.h"

namespace content {

namespace {
// Reference units from the screen's lower-left corner, clear of the play button's row.
constexpr glm::vec2 PortraitCentre{170.0f, 560.0f};
constexpr float PortraitSize = 260.0f;
constexpr glm::vec2 BubbleCorner{290.0f, 640.0f};  // its lower-left
constexpr glm::vec2 BubbleSize{660.0f, 340.0f};
constexpr float TailSize = 96.0f;
constexpr engine::Color Ink{0.24f, 0.14f, 0.16f, 1.0f};
}  // namespace

engine::SceneObject& SpeechBubble::Build(engine::SceneObject& canvas, const std::string& name, const std::string& text, int room) {
    auto& catcher = UiFactory::Image(canvas, name, Placement::Fill(), engine::Color::Clear());
    engine::SceneObject& root = catcher.GetObject();

    engine::SceneObject& speaker = UiFactory::Panel(root, "Speaker", Placement::Fill());
    UiFactory::Image(speaker, "Portrait", Placement::At({0.0f, 0.0f}, PortraitCentre, glm::vec2(PortraitSize)),
                     engine::Color::White(), MainMenuArt::Customer(room));
    const Placement bubblePlace{{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, BubbleCorner, BubbleSize};
    auto& bubble = UiFactory::Image(speaker, "Bubble", bubblePlace, engine::Color::White(), MainMenuArt::Bubble());
    bubble.Type = engine::UIImage::Kind::Sliced;
    // The tail hangs from the bubble's lower-left corner, its tip toward the portrait.
    const Placement tailPlace{{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}, {6.0f, 14.0f}, glm::vec2(TailSize)};
    UiFactory::Image(bubble.GetObject(), "Tail", tailPlace, engine::Color::White(), MainMenuArt::BubbleTail());
    auto& words = UiFactory::Label(bubble.GetObject(), "Text", Placement::Fill(40.0f), text, 50, Ink);
    words.Align = engine::UIText::Alignment::Left;
    auto& more = UiFactory::Label(bubble.GetObject(), "TapToGoOn", {{1, 0}, {1, 0}, {1, 0}, {-36, 18}, {360, 50}},
                                  "tap to go on \u25b8", 34, Ink.WithAlpha(0.55f));
    more.Align = engine::UIText::Alignment::Right;

    auto& appear = root.AddComponent<UI::PanelAppear>();
    appear.Panel = &speaker;
    appear.SlideFrom = {0.0f, -60.0f};
    appear.StartScale = 0.95f;
    root.SetActive(false);
    return root;
}

}  // namespace content
