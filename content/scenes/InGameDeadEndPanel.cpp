/*
 * Builds the dead end notice hidden, then a watcher wired to its parts. The watcher sits on an
 * object of its own rather than under the root, so hiding the notice does not switch it off.
 */
#include "content/scenes/InGameDeadEndPanel.h"

#include "content/scenes/InGamePanels.h"
#include "content/scenes/SceneBackdrop.h"
#include "content/ui/UiFactory.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "game/ui/ingame/DeadEndPanel.h"
#include "game/ui/ingame/buttons/DeadEndButtons.h"

namespace content {

namespace {

constexpr glm::vec2 OfferSize{440, 160};  // 88 px tall on a phone, like every control
constexpr float OfferY = -40.0f;

// Both offers get the same place, size and colour, so shown together they would cover each other
// exactly. The button's object must carry a UIRect, as it is dereferenced unchecked.
engine::UIRect& Offer(engine::SceneObject& panel, const char* name, const char* caption) {
    auto& button = UiFactory::Button(panel, name, Placement::At({0.5f, 0.5f}, {0, OfferY}, OfferSize), caption, SceneBackdrop::Teal());
    return *button.GetObject().GetComponent<engine::UIRect>();
}

}  // namespace

void InGameDeadEndPanel::Build(engine::World& world, engine::SceneObject& canvas) {
    // Overlay fills this in by reference; the contents go under panel, while root is what gets
    // hidden and handed to the watcher.
    engine::SceneObject* root = nullptr;
    engine::SceneObject& panel = InGamePanels::Overlay(canvas, root, "DeadEndPanel", {960, 800}, 0.3f);
    InGamePanels::Title(panel, Title, -110);
    UiFactory::Label(panel, "DeadEndText", Placement::At({0.5f, 1.0f}, {0, -210}, {780, 70}), Text, 42, SceneBackdrop::Cream());
    auto& caption = UiFactory::Label(panel, "OfferText", Placement::At({0.5f, 0.5f}, {0, 80}, {780, 60}), OfferText, 38,
                     SceneBackdrop::Cream().WithAlpha(0.8f));
    engine::UIRect& moreCards = Offer(panel, "DeadEndMoreCardsBut", "+5 CARDS");
    moreCards.GetObject().AddComponent<UI::InGame::Buttons::DeadEndMoreCardsBut>();
    engine::UIRect& discard = Offer(panel, "DeadEndDiscardBut", "+1 DISCARD");
    discard.GetObject().AddComponent<UI::InGame::Buttons::DeadEndDiscardBut>();
    // On the 800-unit panel this anchors 130 up and the offers 360 up (400 - 40): 230 apart,
    // against a height of 160 each.
    UiFactory::Button(panel, "NoMovesRestartBtn", Placement::At({0.5f, 0.0f}, {0, 130}, {480, 160}), "RESTART", InGamePanels::Brick())
        .GetObject()
        .AddComponent<UI::InGame::Buttons::NoMovesRestartBtn>();
    root->SetActive(false);

    auto& watcher = world.CreateObject("DeadEndWatcher").AddComponent<UI::InGame::DeadEndPanel>();
    watcher.Panel = root;
    watcher.MoreCardsOffer = &moreCards;
    watcher.DiscardOffer = &discard;
    watcher.OfferCaption = &caption.GetObject();
}

}  // namespace content
