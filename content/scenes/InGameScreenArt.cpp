/*
 * Draws the coins, dots, discard icon and panel felt of the level screen directly in pixels, and
 * builds the animation the streak banners share. The picture functions keep a texture in a
 * function static, with a painter that fills it when its image is needed; SpriteOf wraps it in a
 * fresh sprite on each call, so callers get their own sprite over a shared texture. CoinWithValue
 * keeps one texture per number and returns it bare. The banner's controller is likewise built once
 * and handed out as const.
 */
#include "content/scenes/InGameScreenArt.h"

#include <map>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Clip.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Raster.h"
#include "engine/ui/UIGraphic.h"
#include "game/ui/ingame/StreakImg.h"

namespace content {

namespace {

using engine::Raster;

constexpr engine::Color32 CoinLight{255, 226, 120, 255};
constexpr engine::Color32 CoinDeep{214, 150, 36, 255};
constexpr engine::Color32 CoinRim{150, 96, 20, 255};
constexpr engine::Color32 CoinInk{110, 62, 10, 255};

// A zero border leaves nothing to slice; Felt is the one caller that passes a border.
engine::Sprite SpriteOf(engine::TexturePtr texture, glm::vec4 border = glm::vec4(0.0f)) {
    engine::Sprite sprite;
    sprite.Source = std::move(texture);
    sprite.Border = border;
    return sprite;
}

// A coin filling a square picture of the given size.
void DrawCoin(Raster& raster, float size) {
    // The measures are fractions of the size, so the 128 and the 160 pixel coin look alike. At 128
    // the radius is about 60, which leaves some 4 pixels around the coin for its shadow.
    const glm::vec2 centre(size / 2);
    const float radius = size * 0.47f;
    raster.Shadow(Raster::Path::Circle(centre, radius), {0, size * 0.02f}, size * 0.03f, {60, 30, 0, 120});
    raster.Fill(Raster::Path::Circle(centre, radius), Raster::Paint::Solid(CoinRim));
    // The face covers 90% of the radius and leaves the darker rim showing. Its light sits up and
    // to the left of the middle.
    raster.Fill(Raster::Path::Circle(centre, radius * 0.9f),
                Raster::Paint::Radial(centre - glm::vec2(size * 0.12f), radius * 1.3f, CoinLight, CoinDeep));
    raster.Fill(Raster::Path::Ring(centre, radius * 0.78f, radius * 0.72f), Raster::Paint::Solid(CoinRim, 0.55f));
}

}  // namespace

engine::Sprite InGameScreenArt::Coin() {
    static engine::TexturePtr texture = std::make_shared<engine::Texture>(
        128, 128,
        [] {
            engine::Image image(128, 128);
            Raster raster(image);
            DrawCoin(raster, 128);
            raster.Fill(Raster::Path::Star({64, 66}, 34, 15, 5, -1.5708f), Raster::Paint::Solid(CoinRim, 0.8f));
            return image;
        },
        "Coin");
    return SpriteOf(texture);
}

engine::TexturePtr InGameScreenArt::CoinWithValue(int coins) {
    static std::map<int, engine::TexturePtr> made;
    // A new number gets an empty entry, which is filled through this reference. Entries are not
    // removed, so the map grows by one texture for each different number asked for.
    engine::TexturePtr& texture = made[coins];
    if (!texture)
        texture = std::make_shared<engine::Texture>(
            160, 160,
            [coins] {
                engine::Image image(160, 160);
                Raster raster(image);
                DrawCoin(raster, 160);
                Raster::TextStyle style;
                style.PixelHeight = 58;
                // The coin is about 150 pixels across at this size, so text of this width stays
                // clear of the rim.
                style.MaxWidth = 110;
                style.Fill = Raster::Paint::Solid(CoinInk);
                raster.Text("+" + std::to_string(coins), {80, 82}, style);
                return image;
            },
            "Coin +" + std::to_string(coins));
    return texture;
}

engine::Sprite InGameScreenArt::DiscardIcon() {
    static engine::TexturePtr texture = std::make_shared<engine::Texture>(
        120, 160,
        [] {
            engine::Image image(120, 160);
            Raster raster(image);
            // The card leaves 8 pixels free on each side, room for the shadow that falls 4 pixels
            // down.
            const auto card = Raster::Path::RoundedRect({8, 8}, {104, 144}, 14);
            raster.Shadow(card, {0, 4}, 5, {0, 0, 0, 110});
            raster.Fill(card, Raster::Paint::Solid({250, 240, 222, 255}));
            raster.Fill(Raster::Path::RoundedFrame({8, 8}, {104, 144}, 14, 5), Raster::Paint::Solid({176, 52, 52, 255}));
            // The two bars cross at (60, 80), the middle of both the picture and the card.
            raster.Fill(Raster::Path::Line({36, 56}, {84, 104}, 13), Raster::Paint::Solid({176, 52, 52, 255}));
            raster.Fill(Raster::Path::Line({84, 56}, {36, 104}, 13), Raster::Paint::Solid({176, 52, 52, 255}));
            return image;
        },
        "DiscardIcon");
    return SpriteOf(texture);
}

engine::Sprite InGameScreenArt::DotEmpty() {
    static engine::TexturePtr texture = std::make_shared<engine::Texture>(
        64, 64,
        [] {
            engine::Image image(64, 64);
            Raster raster(image);
            raster.Fill(Raster::Path::Circle({32, 32}, 26), Raster::Paint::Solid({40, 22, 36, 160}));
            // The ring reaches in to 22 while the disc beneath reaches out to 26, so they overlap
            // and no gap shows. Its outer radius of 28 is that of the full dot, so a dot keeps its
            // size when it fills.
            raster.Fill(Raster::Path::Ring({32, 32}, 28, 22), Raster::Paint::Solid(CoinDeep));
            return image;
        },
        "DotEmpty");
    return SpriteOf(texture);
}

engine::Sprite InGameScreenArt::DotFull() {
    static engine::TexturePtr texture = std::make_shared<engine::Texture>(
        64, 64,
        [] {
            engine::Image image(64, 64);
            Raster raster(image);
            raster.Fill(Raster::Path::Circle({32, 32}, 28), Raster::Paint::Solid(CoinRim));
            raster.Fill(Raster::Path::Circle({32, 32}, 24), Raster::Paint::Radial({26, 24}, 30, CoinLight, CoinDeep));
            return image;
        },
        "DotFull");
    return SpriteOf(texture);
}

engine::Sprite InGameScreenArt::Felt() {
    static engine::TexturePtr texture = std::make_shared<engine::Texture>(
        192, 192,
        [] {
            engine::Image image(192, 192);
            Raster raster(image);
            raster.Fill(Raster::Path::RoundedRect({4, 4}, {184, 184}, 44), Raster::Paint::Solid({176, 128, 52, 255}));
            raster.Fill(Raster::Path::RoundedRect({14, 14}, {164, 164}, 36),
                        Raster::Paint::Radial({96, 80}, 150, {38, 120, 74, 255}, {16, 68, 42, 255}));
            raster.Fill(Raster::Path::RoundedFrame({22, 22}, {148, 148}, 30, 3), Raster::Paint::Solid({232, 196, 110, 140}));
            return image;
        },
        "Felt");
    // The border must cover the rounded corners, or slicing would stretch them. The innermost
    // line's corner ends at 22 + 30 = 52, inside 56, and a middle of 80 pixels is left to stretch.
    return SpriteOf(texture, {56, 56, 56, 56});
}

std::shared_ptr<const engine::AnimatorController> InGameScreenArt::BannerController() {
    // The lambda is called on the spot, so the clip and controller are built on the first call and
    // shared by later ones.
    static std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto clip = std::make_shared<engine::Clip>("StreakBanner", BannerLength, false);
        // Grows from 0.3 past full size to 1.18 at 0.16 s, settles at 1.0 by 0.3 s, holds until
        // 1.0 s and then shrinks slightly to the end.
        clip->AddTrack("", engine::AnimatedProperty::LocalScale, {{0.0f, 0.3f}, {0.16f, 1.18f}, {0.3f, 1.0f}, {1.0f, 1.0f}, {BannerLength, 0.9f}});
        // Fades every picture and text of the banner as it leaves.
        clip->AddCustomTrack(
            "",
            [](engine::SceneObject& banner, float alpha) {
                // The graphics are looked up each time the track is applied, so ones added to the
                // banner later fade too.
                for (engine::UIGraphic* graphic : banner.GetComponentsInChildren<engine::UIGraphic>())
                    graphic->Color = graphic->Color.WithAlpha(alpha);
            },
            {{0.0f, 1.0f}, {0.95f, 1.0f}, {BannerLength, 0.0f}});
        // Placed at the very end, where the fade has reached 0, so whatever answers the event acts
        // on a banner that is already invisible. The name comes from StreakImg, so the two cannot
        // drift apart.
        clip->AddEvent(BannerLength, UI::InGame::StreakImg::AnimationFinishEvent);
        auto made = std::make_shared<engine::AnimatorController>();
        made->AddState(BannerState, clip);
        return made;
    }();
    return controller;
}

}  // namespace content
