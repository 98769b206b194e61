/*
 * Builds a dialog as a small tree: a translucent full-screen image as the root, a gold rounded
 * frame under it, and a plum face inside the frame. The title, the close button and the slide-in
 * component follow once these exist, because they hang on the frame or point at the dim.
 */
#include "content/ui/ModalPanel.h"

#include "content/scenes/SceneBackdrop.h"
#include "content/ui/UiFactory.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/common/PanelAppear.h"
#include "game/ui/ingame/buttons/PanelCloseBut.h"

namespace content {

ModalPanel ModalPanel::Build(engine::SceneObject& canvas, const char* name, glm::vec2 size, const char* title,
                             const char* closeButtonName) {
    auto& dim = UiFactory::Image(canvas, name, Placement::Fill(), engine::Color::Black().WithAlpha(0.6f));
    engine::SceneObject& root = dim.GetObject();
    auto& rim = UiFactory::Image(root, "Panel", Placement::At({0.5f, 0.5f}, {0, 0}, size), SceneBackdrop::Gold(),
                                 UiFactory::RoundedSprite());
    rim.Type = engine::UIImage::Kind::Sliced;
    engine::SceneObject& panel = rim.GetObject();
    // The 8-unit inset on each side leaves a gold border of that width showing around the face.
    auto& face = UiFactory::Image(panel, "Face", Placement::Fill(8.0f), SceneBackdrop::Plum(), UiFactory::RoundedSprite());
    face.Type = engine::UIImage::Kind::Sliced;

    auto& heading = UiFactory::Label(panel, "Title", Placement::At({0.5f, 1.0f}, {-60, -HeaderHeight / 2}, {560, 120}), title,
                                     80, SceneBackdrop::Cream());
    heading.Shadow = engine::Color::Black().WithAlpha(0.45f);
    // With a 160-unit button, the centre sits 80 + 30 = 110 units from the right edge, leaving a
    // gap of 30, and 95 below the top, which centres it in the 190-unit header.
    UiFactory::Button(panel, closeButtonName,
                      Placement::At({1.0f, 1.0f}, {-CloseButtonSize / 2 - 30, -HeaderHeight / 2}, {CloseButtonSize, CloseButtonSize}),
                      "\u2715", SceneBackdrop::Teal())
        .GetObject()
        .AddComponent<UI::InGame::Buttons::PanelCloseBut>();

    auto& appear = root.AddComponent<UI::PanelAppear>();
    appear.Backdrop = &dim;
    appear.Panel = &panel;
    appear.FitsInParent = true;
    return {root, panel};
}

}  // namespace content
