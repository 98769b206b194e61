/*
 * Puts the streak slider, the 2048 row, the three streak banners and the coin shower on a canvas
 * the caller has already made. Build first registers the picture templates, because the slider and
 * the row refer to them later by name and not by pointer. It then creates the objects and stores
 * the slider, row and banners in the manager's fields, while the coin shower stays on the canvas
 * with its own component. The banners and reward pictures start inactive, and the slider's fills
 * start disabled.
 */
#include "content/scenes/InGameStreakDisplays.h"

#include <string>

#include "content/scenes/InGameScene.h"
#include "content/scenes/InGameScreenArt.h"
#include "content/scenes/SceneBackdrop.h"
#include "content/ui/UiFactory.h"
#include "engine/anim/Animator.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "game/animations/GoldCoinShower.h"
#include "game/cards/CardList.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "game/ui/ingame/SteakSlider.h"
#include "game/ui/ingame/Streak2048UIManager.h"
#include "game/ui/ingame/StreakImg.h"
#include "game/ui/ingame/WildCardInUIImg.h"

namespace content {

namespace {

// Shared by the reward pictures in the 2048 row and the templates of their flights, so a card has
// the same size at rest and in the air.
constexpr glm::vec2 RewardCardSize{84, 118};

// Looks the face up in the card list at the moment of the call. Without a list, or with a list
// that lacks the type, it gives an empty sprite; HasType must come before the index for that
// reason. The 2048 row calls this while the scene is built, so the card list has to exist by then
// for its picture to show a face.
engine::Sprite WildCardFace() {
    const Cards::CardList* list = Cards::CardList::Instance;
    return list && list->HasType(Cards::CardList::WildCardID) ? list->CardTypes[Cards::CardList::WildCardID].CardFrontSprite
                                                               : engine::Sprite{};
}

// A picture object of its own, for a template: a rectangle with an image.
engine::UIImage& LoosePicture(engine::World& world, const char* name, glm::vec2 size, engine::Sprite sprite) {
    engine::SceneObject& object = world.CreateObject(name);
    auto& rect = object.AddComponent<engine::UIRect>();
    rect.SizeDelta = size;
    auto& image = object.AddComponent<engine::UIImage>();
    image.Sprite = std::move(sprite);
    // A picture made from these templates can pass over things the player presses, so it must not
    // catch the press itself.
    image.RaycastTarget = false;
    return image;
}

// The slider component sits on the bar and reaches its parts through FillImages. A segment is two
// pictures in the same place: a dark track that stays visible and a gold fill above it.
void BuildStreakSlider(engine::SceneObject& canvas, UI::InGame::InGameUIManager& manager) {
    engine::SceneObject& bar = UiFactory::Panel(canvas, "StreakSlider", Placement::At({0.5f, 0.5f}, {0, 0}, {236, 40}));
    auto& slider = bar.AddComponent<UI::InGame::SteakSlider>();
    slider.WildCardInUI = InGameStreakDisplays::WildCardInUI;
    // The bar's colours are in its pictures: its tint is white, opaque when shown and clear when hidden.
    auto& back = UiFactory::Image(bar, "Back", Placement::Fill(), engine::Color::White(),
                                  UiFactory::RoundedSprite(SceneBackdrop::Plum().WithAlpha(0.9f)));
    back.Type = engine::UIImage::Kind::Sliced;
    back.RaycastTarget = false;
    for (int i = 0; i < UI::InGame::SteakSlider::MaxStreakAmount; ++i) {
        // Centres step by 44 and a segment is 38 wide, which leaves gaps of 6. The first runs from
        // 11 to 49; a fifth would be centred at 206 and end at 225, again 11 short of the bar's
        // 236. Change the bar's width along with the step or the number of segments.
        const Placement place = Placement::At({0.0f, 0.5f}, {30.0f + 44.0f * static_cast<float>(i), 0}, {38, 24});
        auto& track = UiFactory::Image(bar, "Track" + std::to_string(i + 1), place, engine::Color::White(),
                                       UiFactory::RoundedSprite(engine::Color::Black().WithAlpha(0.45f)));
        track.Type = engine::UIImage::Kind::Sliced;
        track.RaycastTarget = false;
        auto& fill = UiFactory::Image(bar, "Fill" + std::to_string(i + 1), place, engine::Color::White(),
                                      UiFactory::RoundedSprite(SceneBackdrop::Gold()));
        fill.Type = engine::UIImage::Kind::Sliced;
        fill.RaycastTarget = false;
        // Disables just the image, so the slider starts empty while the object and its track stay
        // in place.
        fill.SetEnabled(false);
        // The index is the segment's position from the left, so FillImages needs room for
        // MaxStreakAmount entries.
        slider.FillImages[static_cast<size_t>(i)] = &fill;
    }
    manager.StreakSlider = &bar;
}

// Returns the label's object, which also carries the animator and the StreakImg. The three banners
// share one spot a little above the middle of the canvas, so two active at once would overlap.
engine::SceneObject& Banner(engine::SceneObject& canvas, const char* name, const char* text, engine::Color colour) {
    auto& label = UiFactory::Label(canvas, name, Placement::At({0.5f, 0.62f}, {0, 0}, {900, 200}), text, 150, colour);
    label.Shadow = engine::Color::Black().WithAlpha(0.6f);
    label.ShadowOffset = {5.0f, -7.0f};
    engine::SceneObject& banner = label.GetObject();
    banner.AddComponent<engine::Animator>(InGameScreenArt::BannerController());
    banner.AddComponent<UI::InGame::StreakImg>();
    // Comes last, once the components are on; the banner then stays hidden until something
    // activates it.
    banner.SetActive(false);
    return banner;
}

void BuildBanners(engine::SceneObject& canvas, UI::InGame::InGameUIManager& manager) {
    manager.GoodStreak = &Banner(canvas, "GoodStreak", InGameStreakDisplays::GoodText, SceneBackdrop::Cream());
    manager.GreatStreak = &Banner(canvas, "GreatStreak", InGameStreakDisplays::GreatText, SceneBackdrop::Gold());
    manager.StreakOnFire = &Banner(canvas, "StreakOnFire", InGameStreakDisplays::OnFireText, {1.0f, 0.45f, 0.18f, 1.0f});
}

// The reward pictures share one place at the row's right end and start inactive, so the row opens
// with none showing. A card 84 wide centred 60 from the edge ends 18 inside it.
engine::SceneObject& RewardPicture(engine::SceneObject& row, const char* name, glm::vec2 size, engine::Sprite sprite) {
    auto& picture = UiFactory::Image(row, name, Placement::At({1.0f, 0.5f}, {-60, 0}, size), engine::Color::White(), std::move(sprite));
    picture.RaycastTarget = false;
    picture.GetObject().SetActive(false);
    return picture.GetObject();
}

void Build2048Row(engine::SceneObject& canvas, UI::InGame::InGameUIManager& manager) {
    const glm::vec2 at = InGameScene::Layout(canvas.GetWorld()).Streak2048;
    auto& row = UiFactory::Image(canvas, InGameScene::Streak2048Name, Placement::At({1.0f, 1.0f}, at, {450, 120}),
                                 SceneBackdrop::Plum().WithAlpha(0.85f), UiFactory::RoundedSprite());
    row.Type = engine::UIImage::Kind::Sliced;
    engine::SceneObject& root = row.GetObject();
    UiFactory::Label(root, "Title", Placement::At({0.0f, 0.5f}, {70, 0}, {120, 70}), "2048", 44, SceneBackdrop::Cream());
    auto& display = root.AddComponent<UI::InGame::Streak2048UIManager>();
    // The empty sprite must be set before the loop, which reads it back from the display for the
    // dots' first picture.
    display.DotEmptySprite = InGameScreenArt::DotEmpty();
    display.DotFullSprite = InGameScreenArt::DotFull();
    for (int i = 0; i < 3; ++i) {
        auto& dot = UiFactory::Image(root, "Dot" + std::to_string(i + 1),
                                     Placement::At({0.0f, 0.5f}, {170.0f + 74.0f * static_cast<float>(i), 0}, {60, 60}),
                                     engine::Color::White(), display.DotEmptySprite);
        dot.RaycastTarget = false;
        // Added from left to right, so index 0 is the leftmost dot. Their centres are 170, 244 and
        // 318; the last ends at 348, just where a reward card begins in the 450 wide row.
        display.DotImages.emplace_back(&dot);
    }
    display.WildCardReward = &RewardPicture(root, "WildCardReward", RewardCardSize, WildCardFace());
    display.DiscardReward = &RewardPicture(root, "DiscardReward", RewardCardSize, InGameScreenArt::DiscardIcon());
    display.CoinReward = &RewardPicture(root, "CoinReward", {96, 96}, InGameScreenArt::Coin());
    // These are template names, not objects, and must match the names used in RegisterTemplates.
    display.WildcardRewardAnimPrefab = InGameStreakDisplays::WildCardRewardAnim;
    display.DiscardRewardAnimPrefab = InGameStreakDisplays::DiscardRewardAnim;
    manager.Streak2048 = &root;
}

// Coins raining from the top of the screen; screen pixels under the canvas.
void BuildCoinShower(engine::SceneObject& canvas) {
    // The emitter sits 40 above the top edge, so coins come into view from outside the screen.
    engine::SceneObject& object = UiFactory::Panel(canvas, "GoldCoinShower", Placement::At({0.5f, 1.0f}, {0, 40}, {10, 10}));
    auto& shower = object.AddComponent<engine::ParticleSystem>();
    shower.Duration = 0.8f;
    // The burst gives 30 coins and the steady rate adds about 48 over the 0.8 seconds, some 78 in
    // all.
    shower.Burst = 30;
    shower.EmissionRate = 60.0f;
    shower.StartLifetime = 2.2f;
    shower.StartSpeed = 260.0f;
    shower.SpeedVariation = 0.5f;
    shower.Gravity = 900.0f;
    shower.Direction = {0.0f, -1.0f, 0.0f};
    shower.SpreadAngle = 50.0f;
    shower.ShapeRadius = 420.0f;
    shower.StartSize = 56.0f;
    shower.EndSize = 44.0f;
    // White with no alpha fades a coin out without changing its colour on the way.
    shower.EndColor = engine::Color::White().WithAlpha(0.0f);
    shower.SpinSpeed = 240.0f;
    shower.Sprite = InGameScreenArt::Coin();
    object.AddComponent<Animations::GoldCoinShower>();
}

}  // namespace

void InGameStreakDisplays::RegisterTemplates() {
    // The builders run later, when a world is passed to them, so the wild card's face is looked up
    // then and not at registration.
    engine::TemplateRegistry::Register(WildCardInUI, [](engine::World& world) -> engine::SceneObject& {
        // The sprite is left empty here, unlike in the other two templates, which bring their
        // picture with them.
        engine::UIImage& picture = LoosePicture(world, "WildCardInUI", {70, 98}, {});
        picture.GetObject().AddComponent<UI::InGame::WildCardInUIImg>();
        return picture.GetObject();
    });
    engine::TemplateRegistry::Register(WildCardRewardAnim, [](engine::World& world) -> engine::SceneObject& {
        return LoosePicture(world, "WildCardRewardAnim", RewardCardSize, WildCardFace()).GetObject();
    });
    engine::TemplateRegistry::Register(DiscardRewardAnim, [](engine::World& world) -> engine::SceneObject& {
        return LoosePicture(world, "DiscardRewardAnim", RewardCardSize, InGameScreenArt::DiscardIcon()).GetObject();
    });
}

void InGameStreakDisplays::Build(engine::SceneObject& canvas, UI::InGame::InGameUIManager& manager) {
    RegisterTemplates();
    BuildStreakSlider(canvas, manager);
    Build2048Row(canvas, manager);
    BuildBanners(canvas, manager);
    BuildCoinShower(canvas);
}

}  // namespace content
