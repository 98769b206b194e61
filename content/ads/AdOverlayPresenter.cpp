/*
 * Builds the advertisement's object tree in the current world and hands its moving parts to an
 * AdOverlay component, which then runs by itself. The caller's callback travels into that
 * component, so Present returns long before the answer comes. Only without a world is the answer
 * given at once.
 */
#include "content/ads/AdOverlayPresenter.h"

#include <memory>

#include "content/ads/AdOverlay.h"
#include "content/ui/UiFactory.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"

namespace content {

namespace {
constexpr float BarWidth = 760.0f;
constexpr float BarHeight = 40.0f;
const engine::Color Backdrop{0.03f, 0.04f, 0.07f, 0.94f};
const engine::Color CardFace{0.96f, 0.78f, 0.33f, 1.0f};
const engine::Color CardInk{0.36f, 0.20f, 0.08f, 1.0f};
const engine::Color BarBack{0.20f, 0.22f, 0.28f, 1.0f};
const engine::Color BarFront{0.42f, 0.82f, 0.46f, 1.0f};
const engine::Color CloseFace{0.30f, 0.32f, 0.38f, 1.0f};
const engine::Color Gold{1.0f, 0.85f, 0.35f, 1.0f};
}  // namespace

void AdOverlayPresenter::Present(const std::string& source, std::function<void(bool)> finished) {
    if (!engine::World::HasCurrent()) {
        engine::Log::Error("The advertisement \"" + source + "\" has no world to show in");
        // The caller may be waiting for an answer, so it gets one even though nothing is shown:
        // false, meaning not watched.
        finished(false);
        return;
    }
    engine::World& world = engine::World::Current();
    // The overlay's parts are all assigned before EndBuild. AdOverlay looks up CloseButton when it
    // is activated and skips an empty one, so a button assigned later would not be listened to.
    world.BeginBuild();
    engine::SceneObject& root = UiFactory::Canvas(world, ObjectName, SortOrder);
    auto& overlay = root.AddComponent<AdOverlay>();
    overlay.SetFinished(std::move(finished));

    // The backdrop catches every press, so nothing below the advertisement reacts.
    UiFactory::Image(root, "Backdrop", Placement::Fill(), Backdrop);
    UiFactory::Label(root, "Title", {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -300.0f}, {900.0f, 140.0f}},
                     "Advertisement", 84.0f);

    auto& card = UiFactory::Image(root, "Card", Placement::At({0.5f, 0.5f}, {0.0f, 180.0f}, {320.0f, 450.0f}), CardFace,
                                  UiFactory::RoundedSprite());
    UiFactory::Label(card.GetObject(), "Value", Placement::Fill(20.0f), "2048", 96.0f, CardInk);
    overlay.Card = card.GetObject().GetComponent<engine::UIRect>();

    auto& bar = UiFactory::Image(root, "Bar", Placement::At({0.5f, 0.5f}, {0.0f, -200.0f}, {BarWidth, BarHeight}), BarBack,
                                 UiFactory::RoundedSprite());
    // Starts with no width. AdOverlay changes only the width and keeps the height given here, and
    // the left-hand placement makes the bar grow to the right.
    auto& fill = UiFactory::Image(bar.GetObject(), "Fill", {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, BarHeight}},
                                  BarFront, UiFactory::RoundedSprite());
    overlay.BarFill = fill.GetObject().GetComponent<engine::UIRect>();
    // The fill's full width has to match the width of the bar behind it, or the bar would end
    // short of or beyond its frame.
    overlay.BarWidth = BarWidth;

    // Countdown and reward text share this place, so one of them has to be hidden at a time: the
    // reward starts inactive and AdOverlay swaps the two at the end.
    const Placement below = Placement::At({0.5f, 0.5f}, {0.0f, -330.0f}, {900.0f, 140.0f});
    overlay.Countdown = &UiFactory::Label(root, "Countdown", below, "", 96.0f);
    auto& reward = UiFactory::Label(root, "Reward", below, AdOverlay::RewardText, 84.0f, Gold);
    reward.GetObject().SetActive(false);
    overlay.RewardLabel = &reward;

    overlay.CloseButton = &UiFactory::Button(root, "Close", Placement::At({1.0f, 1.0f}, {-110.0f, -110.0f}, {160.0f, 160.0f}),
                                             "X", CloseFace);
    world.EndBuild();
    engine::Log::Info("Advertisement shown for " + source);
}

void InstallAdOverlay() { Services::AdPresenter::Install(std::make_unique<AdOverlayPresenter>()); }

}  // namespace content
