/*
 * Paints a customer's head and shoulders into a square image from three colours and wraps it as
 * the source of a sprite. Both ways of asking hand the texture a function that calls the same
 * drawing code, so no pixels are painted here at the time of the call. They differ in when the
 * room is read: one takes its colours at once, the other looks the room up when the texture asks
 * for its image.
 */
#include "content/rooms/CustomerPortrait.h"

#include <memory>

#include "content/rooms/RoomCatalogue.h"
#include "engine/render/Raster.h"

namespace content {

namespace {

using engine::Raster;

// The result is opaque whatever alpha the colour carries, so an amount of 1 still does something
// for the hair.
engine::Color32 Shade(const engine::Color& c, float amount) {
    return engine::Color{c.R * amount, c.G * amount, c.B * amount, 1.0f}.ToColor32();
}

// Drawn on a 100 x 100 grid.
engine::Image Draw(const engine::Color& skin, const engine::Color& hair, const engine::Color& outfit) {
    engine::Image image(CustomerPortrait::Size, CustomerPortrait::Size);
    // Scales the grid to pixels: at Size 256 one grid unit is 2.56 pixels.
    Raster raster(image, CustomerPortrait::Size / 100.0f);
    const auto frame = Raster::Path::Circle({50, 50}, 48);
    raster.Fill(frame, Raster::Paint::Radial({50, 40}, 60, {255, 244, 226, 255}, {232, 206, 176, 255}));
    // Shoulders reach down to y 134 on the grid, so without the clip they would spill out of the
    // round frame.
    raster.SetClip(frame);
    raster.Fill(Raster::Path::Ellipse({50, 104}, {40, 30}), Raster::Paint::Solid(outfit.ToColor32()));
    raster.Fill(Raster::Path::Rect({43, 62}, {14, 14}), Raster::Paint::Solid(Shade(skin, 0.85f)));
    // Painted back to front: this hair lies behind the face, and the smaller ellipse after the
    // face is the fringe over the forehead.
    raster.Fill(Raster::Path::Ellipse({50, 38}, {25, 27}), Raster::Paint::Solid(Shade(hair, 1.0f)));
    raster.Fill(Raster::Path::Ellipse({50, 46}, {19, 22}), Raster::Paint::Solid(skin.ToColor32()));
    raster.Fill(Raster::Path::Ellipse({50, 26}, {21, 10}), Raster::Paint::Solid(Shade(hair, 1.0f)));
    for (float x : {42.0f, 58.0f}) raster.Fill(Raster::Path::Circle({x, 45}, 2.4f), Raster::Paint::Solid({50, 36, 30, 255}));
    for (float x : {38.0f, 62.0f}) raster.Fill(Raster::Path::Circle({x, 53}, 3.5f), Raster::Paint::Solid({236, 120, 110, 90}));
    raster.Fill(Raster::Path::Polyline({{44, 56}, {50, 59}, {56, 56}}, 2.0f), Raster::Paint::Solid({150, 60, 60, 255}));
    raster.ClearClip();
    // Drawn unclipped, since its outer radius 49 lies beyond the clip's 48; the band from 45.5
    // covers the clipped edge.
    raster.Fill(Raster::Path::Ring({50, 50}, 49, 45.5f), Raster::Paint::Solid({120, 84, 52, 255}));
    return image;
}

}  // namespace

engine::Sprite CustomerPortrait::Of(const RoomFile& room) {
    engine::Sprite sprite;
    // Copied out so that the texture's function holds colours and no reference to the room, which
    // may be gone by then.
    const engine::Color skin = room.CustomerSkin, hair = room.CustomerHair, outfit = room.CustomerOutfit;
    sprite.Source = std::make_shared<engine::Texture>(Size, Size, [=] { return Draw(skin, hair, outfit); },
                                                      "Customer " + room.CustomerName);
    return sprite;
}

engine::Sprite CustomerPortrait::OfRoom(int livingRoomIndex) {
    engine::Sprite sprite;
    sprite.Source = std::make_shared<engine::Texture>(
        Size, Size,
        [livingRoomIndex] {
            // A missing room file is logged by the catalogue; the frame stays empty.
            std::shared_ptr<const RoomFile> room = RoomCatalogue::Room(livingRoomIndex);
            return room ? Draw(room->CustomerSkin, room->CustomerHair, room->CustomerOutfit) : engine::Image(Size, Size);
        },
        "Customer of room " + std::to_string(livingRoomIndex));
    return sprite;
}

}  // namespace content
