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
// Where the customer speaks from, in reference units. An upright screen shows the room's
// furniture across its middle: there the customer speaks from the floor below it (the play row
// is hidden while they speak). A landscape window is short and its buy buttons stand across its
// middle: there a narrower bubble stands beside the portrait in the lower left corner.
struct Layout {
    glm::vec2 Anchor;
    glm::vec2 PortraitCentre;  // from the anchor
    glm::vec2 BubbleCorner;  // its lower-left, from the anchor
    glm::vec2 BubbleSize;
    float FontSize;
};
constexpr Layout Upright{{0.0f, 0.07f}, {170.0f, 0.0f}, {290.0f, 80.0f}, {660.0f, 380.0f}, 50.0f};
constexpr Layout Wide{{0.0f, 0.0f}, {160.0f, 150.0f}, {290.0f, 90.0f}, {460.0f, 390.0f}, 38.0f};
constexpr float PortraitSize = 260.0f;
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

    const Layout& layout = ShapeOf(world.GetScreen()) == ScreenShape::Wide ? Wide : Upright;
    engine::SceneObject& speaker = UiFactory::Panel(root, "Speaker", Placement::Fill());
    UiFactory::Image(speaker, "Portrait", Placement::At(layout.Anchor, layout.PortraitCentre, glm::vec2(PortraitSize)),
                     engine::Color::White(), MainMenuArt::Customer(room));
    const Placement bubblePlace{layout.Anchor, layout.Anchor, {0.0f, 0.0f}, layout.BubbleCorner, layout.BubbleSize};
    auto& bubble = UiFactory::Image(speaker, "Bubble", bubblePlace, engine::Color::White(), MainMenuArt::Bubble());
    bubble.Type = engine::UIImage::Kind::Sliced;
    // The tail hangs from the bubble's lower-left corner, its tip toward the portrait.
    const Placement tailPlace{{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}, {6.0f, 14.0f}, glm::vec2(TailSize)};
    UiFactory::Image(bubble.GetObject(), "Tail", tailPlace, engine::Color::White(), MainMenuArt::BubbleTail());
    const Placement textPlace{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-80, -120}};
    auto& words = UiFactory::Label(bubble.GetObject(), "Text", textPlace, text, layout.FontSize, Ink);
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
