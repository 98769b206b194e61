#include "content/scenes/SpeechBubble.h"

#include "content/scenes/MainMenuArt.h"
#include "content/scenes/SceneBackdrop.h"
#include "content/ui/ScreenShape.h"
#include "content/ui/UiFactory.h"
#include "engine/core/World.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "game/ui/common/PanelAppear.h"

namespace content {

namespace {
// Hung from the left edge, a third of the way up, clear of the top bar on a landscape screen. An
// upright screen shows the room's furniture across its middle: there the customer speaks from
// the floor below it (the play row is hidden while they speak). Reference units.
constexpr glm::vec2 Anchor{0.0f, 0.3f};
constexpr glm::vec2 UprightAnchor{0.0f, 0.07f};
constexpr glm::vec2 PortraitCentre{170.0f, 0.0f};
constexpr float PortraitSize = 260.0f;
constexpr glm::vec2 BubbleCorner{290.0f, 80.0f};  // its lower-left
constexpr glm::vec2 BubbleSize{660.0f, 380.0f};
constexpr float TailSize = 96.0f;
constexpr engine::Color Ink{0.24f, 0.14f, 0.16f, 1.0f};
}  // namespace

engine::SceneObject& SpeechBubble::Build(engine::World& world, engine::SceneObject* parent, const std::string& name,
                                         const std::string& text, int room) {
    engine::SceneObject& root = world.CreateObject(name, parent);
    auto& rect = root.AddComponent<engine::UIRect>();
    rect.AnchorMin = {0.0f, 0.0f};
    rect.AnchorMax = {1.0f, 1.0f};
    rect.SizeDelta = {0.0f, 0.0f};
    root.AddComponent<engine::UIImage>().Color = engine::Color::Clear();

    const glm::vec2 anchor = ShapeOf(world.GetScreen()) == ScreenShape::Wide ? Anchor : UprightAnchor;
    engine::SceneObject& speaker = UiFactory::Panel(root, "Speaker", Placement::Fill());
    UiFactory::Image(speaker, "Portrait", Placement::At(anchor, PortraitCentre, glm::vec2(PortraitSize)),
                     engine::Color::White(), MainMenuArt::Customer(room));
    const Placement bubblePlace{anchor, anchor, {0.0f, 0.0f}, BubbleCorner, BubbleSize};
    auto& bubble = UiFactory::Image(speaker, "Bubble", bubblePlace, engine::Color::White(), MainMenuArt::Bubble());
    bubble.Type = engine::UIImage::Kind::Sliced;
    // The tail hangs from the bubble's lower-left corner, its tip toward the portrait.
    const Placement tailPlace{{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}, {6.0f, 14.0f}, glm::vec2(TailSize)};
    UiFactory::Image(bubble.GetObject(), "Tail", tailPlace, engine::Color::White(), MainMenuArt::BubbleTail());
    const Placement textPlace{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-80, -120}};
    auto& words = UiFactory::Label(bubble.GetObject(), "Text", textPlace, text, 50, Ink);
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
