#include "content/scenes/ItemMenus.h"

#include <string>

#include "content/scenes/SceneBackdrop.h"
#include "content/ui/ScreenShape.h"
#include "content/ui/UiFactory.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/common/PanelAppear.h"
#include "game/ui/mainmenu/BuyMenuUIManager.h"
#include "game/ui/mainmenu/ItemIconPainter.h"
#include "game/ui/mainmenu/SelectItemMenuUIManager.h"
#include "game/ui/mainmenu/buttons/MenuButtons.h"

namespace content {

namespace {

using engine::SceneObject;

// Reference units; the controls are at least 160 tall, 88 pixels on a phone.
constexpr float SheetHeight = 600.0f;
constexpr float ChoiceSize = 240.0f;
constexpr float ChoiceGap = 40.0f;
constexpr float ControlHeight = 160.0f;
// A window wider than tall has the sheet at its right edge, so the room stays in sight beside it.
constexpr float SideSheetWidth = 900.0f;
constexpr float Margin = 20.0f;

struct SheetPlace {
    Placement Place;
    glm::vec2 SlideFrom;
};

// A phone's wide view leaves the floor clear above a sheet at the bottom; a broader upright
// window shows the furniture lower, so its sheet hangs at the top, over the walls.
SheetPlace SheetPlaceFor(ScreenShape shape) {
    switch (shape) {
        case ScreenShape::Wide:
            return {{{1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-Margin, 0.0f}, {SideSheetWidth, SheetHeight}},
                    {SideSheetWidth + Margin, 0.0f}};
        case ScreenShape::BroadUpright:
            return {{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, Margin}, {0.0f, SheetHeight}}, {0.0f, SheetHeight}};
        case ScreenShape::Phone: break;
    }
    return {{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, -Margin}, {0.0f, SheetHeight}}, {0.0f, -SheetHeight}};
}

struct Sheet {
    SceneObject* Root;
    SceneObject* Panel;
};

// The press-catcher over the whole screen, and the sheet on the side of it the room can spare.
Sheet BuildSheet(SceneObject& menu, const char* title) {
    auto& catcher = UiFactory::Image(menu, "Sheet", Placement::Fill(), engine::Color::Clear());
    const SheetPlace at = SheetPlaceFor(ShapeOf(menu.GetWorld().GetScreen()));
    auto& rim = UiFactory::Image(catcher.GetObject(), "Panel", at.Place, SceneBackdrop::Gold(), UiFactory::RoundedSprite());
    rim.Type = engine::UIImage::Kind::Sliced;
    UiFactory::Image(rim.GetObject(), "Face", Placement::Fill(8.0f), SceneBackdrop::Plum().WithAlpha(0.96f),
                     UiFactory::RoundedSprite())
        .Type = engine::UIImage::Kind::Sliced;
    auto& heading = UiFactory::Label(rim.GetObject(), "Title", Placement::At({0.5f, 1.0f}, {0, -70}, {800, 90}), title, 58,
                                     SceneBackdrop::Cream());
    heading.Shadow = engine::Color::Black().WithAlpha(0.4f);
    auto& appear = catcher.GetObject().AddComponent<UI::PanelAppear>();
    appear.Panel = &rim.GetObject();
    appear.SlideFrom = at.SlideFrom;
    appear.StartScale = 1.0f;
    return {&catcher.GetObject(), &rim.GetObject()};
}

// The row of choices: a cream tile per variant with its icon and a gold ring when chosen.
void BuildChoices(SceneObject& panel, UI::MainMenu::ItemMenu& menu) {
    const float first = -(ItemMenus::ChoiceCount - 1) * (ChoiceSize + ChoiceGap) / 2;
    for (int i = 0; i < ItemMenus::ChoiceCount; ++i) {
        const glm::vec2 at{first + static_cast<float>(i) * (ChoiceSize + ChoiceGap), 40.0f};
        SceneObject& choice = UiFactory::Panel(panel, "Choice" + std::to_string(i + 1), Placement::At({0.5f, 0.5f}, at, glm::vec2(ChoiceSize)));
        auto& mark = UiFactory::Image(choice, "Chosen", Placement::Fill(-14.0f), SceneBackdrop::Gold(), UiFactory::RoundedSprite());
        mark.Type = engine::UIImage::Kind::Sliced;
        mark.RaycastTarget = false;
        mark.GetObject().SetActive(false);
        UiFactory::Image(choice, "Tile", Placement::Fill(), SceneBackdrop::Cream(), UiFactory::RoundedSprite()).Type =
            engine::UIImage::Kind::Sliced;
        auto& icon = UiFactory::Image(choice, "Icon", Placement::Fill(14.0f), engine::Color::White());
        icon.PreserveAspect = true;
        menu.SelectButtons.emplace_back(&choice.AddComponent<engine::UIButton>());
        menu.ItemIcons.emplace_back(&icon);
        menu.ChosenMarks.emplace_back(&mark.GetObject());
    }
}

template <class Accept, class Close>
void BuildActions(SceneObject& panel, const char* acceptCaption, engine::Ref<SceneObject>& accept, engine::Ref<SceneObject>& close) {
    auto& yes = UiFactory::Button(panel, "AcceptButton", Placement::At({0.5f, 0.0f}, {-40, 110}, {460, ControlHeight}),
                                  acceptCaption, SceneBackdrop::Teal());
    yes.GetObject().AddComponent<Accept>();
    accept = &yes.GetObject();
    auto& no = UiFactory::Button(panel, "CloseButton", Placement::At({0.5f, 0.0f}, {300, 110}, glm::vec2(ControlHeight)), "\u2715",
                                 SceneBackdrop::Plum());
    no.GetObject().AddComponent<Close>();
    close = &no.GetObject();
}

// The buy and select menus are one sheet apart from their manager, title and buttons.
template <class Menu, class Accept, class Close>
void BuildMenu(SceneObject& canvas, const char* name, const char* title, const char* acceptCaption,
               UI::MainMenu::ItemIconPainter& painter, engine::Ref<SceneObject> Menu::*accept,
               engine::Ref<SceneObject> Menu::*close) {
    SceneObject& object = UiFactory::Panel(canvas, name, Placement::Fill());
    auto& menu = object.AddComponent<Menu>();
    Sheet sheet = BuildSheet(object, title);
    BuildChoices(*sheet.Panel, menu);
    BuildActions<Accept, Close>(*sheet.Panel, acceptCaption, menu.*accept, menu.*close);
    menu.SelectItemButtons.emplace_back(sheet.Root);
    menu.IconPainter = &painter;
    menu.SetUIActive(false);
}

}  // namespace

void ItemMenus::Build(SceneObject& canvas) {
    namespace Buttons = UI::MainMenu::Buttons;
    using UI::MainMenu::BuyMenuUIManager;
    using UI::MainMenu::SelectItemMenuUIManager;
    auto& painter = canvas.AddComponent<UI::MainMenu::ItemIconPainter>();
    BuildMenu<BuyMenuUIManager, Buttons::BuyAcceptButton, Buttons::BuyUICloseButton>(
        canvas, "BuyMenu", "Choose a style", "BUY", painter, &BuyMenuUIManager::BuyAcceptButton,
        &BuyMenuUIManager::BuyUICloseButton);
    BuildMenu<SelectItemMenuUIManager, Buttons::SelectAcceptButton, Buttons::SelectUICloseButton>(
        canvas, "SelectMenu", "Change the style", "KEEP", painter, &SelectItemMenuUIManager::SelectAcceptButton,
        &SelectItemMenuUIManager::SelectUICloseButton);
}

}  // namespace content
