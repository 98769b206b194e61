#include "content/scenes/MainMenuArt.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/render/Raster.h"

namespace content {

namespace {

using engine::Color32;
using engine::Raster;

// What sets one customer apart from another.
struct Look {
    Color32 Backdrop;
    Color32 Skin;
    Color32 Hair;
    Color32 Clothes;
    bool LongHair;
};

constexpr std::array<Look, 3> Looks{{
    {{236, 196, 120, 255}, {241, 200, 168, 255}, {120, 66, 40, 255}, {176, 62, 82, 255}, true},
    {{132, 186, 176, 255}, {198, 142, 104, 255}, {40, 30, 28, 255}, {62, 92, 160, 255}, false},
    {{200, 160, 210, 255}, {250, 216, 190, 255}, {214, 214, 220, 255}, {92, 128, 80, 255}, true},
}};

constexpr Color32 Ink{60, 36, 40, 255};
constexpr Color32 BubbleCream{252, 246, 232, 255};

engine::Sprite SpriteOf(engine::TexturePtr texture, glm::vec4 border = glm::vec4(0.0f)) {
    engine::Sprite sprite;
    sprite.Source = std::move(texture);
    sprite.Border = border;
    return sprite;
}

Color32 Darker(Color32 c) {
    return {static_cast<uint8_t>(c.R / 2), static_cast<uint8_t>(c.G / 2), static_cast<uint8_t>(c.B / 2), c.A};
}

engine::Image DrawCustomer(const Look& look) {
    constexpr float S = 256;
    engine::Image image(256, 256);
    Raster raster(image);
    const auto frame = Raster::Path::Circle({S / 2, S / 2}, S / 2 - 4);
    raster.Fill(frame, Raster::Paint::Solid({252, 240, 214, 255}));
    raster.Fill(Raster::Path::Circle({S / 2, S / 2}, S / 2 - 12),
                Raster::Paint::Radial({S / 2, S * 0.35f}, S * 0.6f, look.Backdrop, Darker(look.Backdrop)));
    raster.SetClip(Raster::Path::Circle({S / 2, S / 2}, S / 2 - 12));
    if (look.LongHair) raster.Fill(Raster::Path::RoundedRect({62, 70}, {132, 150}, 60), Raster::Paint::Solid(look.Hair));
    raster.Fill(Raster::Path::Ellipse({S / 2, 250}, {96, 70}), Raster::Paint::Solid(look.Clothes));
    raster.Fill(Raster::Path::Rect({112, 160}, {32, 34}), Raster::Paint::Solid(look.Skin));
    raster.Fill(Raster::Path::Ellipse({S / 2, 118}, {52, 60}), Raster::Paint::Solid(look.Skin));
    raster.Fill(Raster::Path::Ellipse({S / 2, 78}, {56, 34}), Raster::Paint::Solid(look.Hair));
    raster.Fill(Raster::Path::Circle({108, 118}, 6), Raster::Paint::Solid(Ink));
    raster.Fill(Raster::Path::Circle({148, 118}, 6), Raster::Paint::Solid(Ink));
    raster.Fill(Raster::Path::Circle({96, 138}, 9), Raster::Paint::Solid({236, 120, 120, 255}, 0.4f));
    raster.Fill(Raster::Path::Circle({160, 138}, 9), Raster::Paint::Solid({236, 120, 120, 255}, 0.4f));
    raster.Fill(Raster::Path::Polyline({{110, 146}, {128, 156}, {146, 146}}, 5), Raster::Paint::Solid(Ink));
    raster.ClearClip();
    return image;
}

}  // namespace

engine::Sprite MainMenuArt::Customer(int room) {
    static std::array<engine::TexturePtr, Looks.size()> made;
    const size_t i = static_cast<size_t>(std::clamp(room, 1, static_cast<int>(Looks.size())) - 1);
    if (!made[i])
        made[i] = std::make_shared<engine::Texture>(256, 256, [i] { return DrawCustomer(Looks[i]); },
                                                    "Customer" + std::to_string(i + 1));
    return SpriteOf(made[i]);
}

engine::Sprite MainMenuArt::Bubble() {
    static engine::TexturePtr texture = std::make_shared<engine::Texture>(
        128, 128,
        [] {
            engine::Image image(128, 128);
            Raster raster(image);
            raster.Fill(Raster::Path::RoundedRect({2, 2}, {124, 124}, 44), Raster::Paint::Solid(BubbleCream));
            return image;
        },
        "Bubble");
    return SpriteOf(texture, {46, 46, 46, 46});
}

engine::Sprite MainMenuArt::BubbleTail() {
    static engine::TexturePtr texture = std::make_shared<engine::Texture>(
        96, 96,
        [] {
            engine::Image image(96, 96);
            Raster raster(image);
            raster.Fill(Raster::Path::Polygon({{30, 0}, {96, 0}, {4, 92}}), Raster::Paint::Solid(BubbleCream));
            return image;
        },
        "BubbleTail");
    return SpriteOf(texture);
}

}  // namespace content
