/*
 * Builds the two floating buttons of a slot from one shared helper. Button makes a canvas under
 * the slot and a hidden button on it; Upgrade and Select then add their pictures, labels and game
 * component. What comes back is the button, not its canvas, so a caller showing the result
 * switches on the very object that was hidden.
 */
#include "content/scenes/FloatingButtons.h"

#include "content/scenes/InGameScreenArt.h"
#include "content/scenes/SceneBackdrop.h"
#include "content/ui/UiFactory.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/mainmenu/buttons/ItemSelectButton.h"
#include "game/ui/mainmenu/buttons/ItemUpgradeButton.h"

namespace content {

namespace {

using engine::SceneObject;

// Reference units; 88 pixels tall on a phone. Anchored at the canvas's lower-left corner, so
// the anchored position is the point the button is held to.
constexpr glm::vec2 Size{230.0f, 160.0f};

SceneObject& Button(engine::World& world, SceneObject& slot, const char* name, engine::Color face) {
    // The canvas is named after its button: "UpgradeButton" sits on "UpgradeButtonCanvas".
    SceneObject& canvas = UiFactory::Canvas(world, std::string(name) + "Canvas", FloatingButtons::CanvasOrder, &slot);
    const Placement place{{0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, Size};
    SceneObject& button = UiFactory::Button(canvas, name, place, "", face).GetObject();
    // Only the button is switched off here; the canvas around it is left as it was made.
    button.SetActive(false);
    return button;
}

}  // namespace

SceneObject& FloatingButtons::Upgrade(engine::World& world, SceneObject& slot) {
    SceneObject& button = Button(world, slot, "UpgradeButton", SceneBackdrop::Teal());
    UiFactory::Image(button, "Coin", Placement::At({0.0f, 0.5f}, {52, 0}, {74, 74}), engine::Color::White(), InGameScreenArt::Coin());
    auto& price = UiFactory::Label(button, "UpgradeCostTmp", Placement::At({0.5f, 1.0f}, {0, 0}, {150, 70}), "", 54,
                                   SceneBackdrop::Cream());
    UiFactory::Label(button, "BuyText", Placement::At({0.5f, 0.0f}, {32, 45}, {150, 50}), "BUY", 36, SceneBackdrop::Gold());
    // The component is given the very label made above, which is a child of this same button.
    button.AddComponent<UI::MainMenu::Buttons::ItemUpgradeButton>().UpgradeCostTmp = &price;
    return button;
}

SceneObject& FloatingButtons::Select(engine::World& world, SceneObject& slot) {
    SceneObject& button = Button(world, slot, "SelectButton", SceneBackdrop::Plum());
    // The escape is a pencil sign, so the label's font has to carry that glyph.
    UiFactory::Label(button, "Caption", Placement::Fill(10.0f), "\u270e STYLE", 46, SceneBackdrop::Cream());
    button.AddComponent<UI::MainMenu::Buttons::ItemSelectButton>();
    return button;
}

}  // namespace content
