/*
 * Builds the common frame of the level's panels: a dim image over the whole canvas, a panel as its
 * child, and a title. Overlay hands back both objects, since callers fill the panel but hide or
 * show the root.
 */
#include "content/scenes/InGamePanels.h"

#include "content/scenes/InGameScreenArt.h"
#include "content/scenes/SceneBackdrop.h"
#include "content/ui/UiFactory.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/common/PanelAppear.h"

namespace content {

engine::SceneObject& InGamePanels::Overlay(engine::SceneObject& canvas, engine::SceneObject*& root, const std::string& name,
                                           glm::vec2 panelSize, float appearDuration) {
    auto& dim = UiFactory::Image(canvas, name, Placement::Fill(), engine::Color::Black().WithAlpha(0.62f));
    root = &dim.GetObject();
    auto& panel = UiFactory::Image(*root, "Panel", Placement::At({0.5f, 0.5f}, {0, 40}, panelSize), engine::Color::White(),
                                   InGameScreenArt::Felt());
    // Sliced, so the corners keep their size while panels of 820 by 640 and 820 by 780 share one
    // picture.
    panel.Type = engine::UIImage::Kind::Sliced;
    // Zero or less leaves the root without a PanelAppear, so there is nothing to animate.
    if (appearDuration <= 0.0f) return panel.GetObject();
    auto& appear = root->AddComponent<UI::PanelAppear>();
    appear.Backdrop = &dim;
    appear.Panel = &panel.GetObject();
    appear.Duration = appearDuration;
    return panel.GetObject();
}

engine::UIText& InGamePanels::Title(engine::SceneObject& panel, const char* text, float y) {
    auto& title = UiFactory::Label(panel, "Title", Placement::At({0.5f, 1.0f}, {0, y}, {760, 110}), text, 72, SceneBackdrop::Cream());
    title.Shadow = engine::Color::Black().WithAlpha(0.45f);
    return title;
}

}  // namespace content
