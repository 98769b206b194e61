/*
 * Supplies sprites for the room screen: portraits from the room files, and a speech bubble with
 * its tail painted by code. The two bubble textures are static, so later calls share them and wrap
 * them in a fresh sprite.
 */
#include "content/scenes/MainMenuArt.h"

#include <memory>

#include "content/rooms/CustomerPortrait.h"
#include "content/rooms/RoomCatalogue.h"
#include "engine/render/Raster.h"

namespace content {

namespace {

using engine::Color32;
using engine::Raster;

// One colour for bubble and tail, so no seam shows where they join.
constexpr Color32 BubbleCream{252, 246, 232, 255};

engine::Sprite SpriteOf(engine::TexturePtr texture, glm::vec4 border = glm::vec4(0.0f)) {
    engine::Sprite sprite;
    sprite.Source = std::move(texture);
    sprite.Border = border;
    return sprite;
}

}  // namespace

engine::Sprite MainMenuArt::Customer(int room) {
    std::shared_ptr<const RoomFile> file = RoomCatalogue::Room(room);
    // A room without a file gives an empty sprite instead of a failure.
    return file ? CustomerPortrait::Of(*file) : engine::Sprite{};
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
    // The border is the 2 pixel margin plus the corner radius of 44, so slicing stretches none of
    // the curve. Change it together with the path.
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
