/*
 * Builds interface objects from a parent, a name and a placement. Rectangles come from Panel,
 * which creates the object and lays it out; Image and Label add one drawing component to such a
 * panel, and Button combines two images and a label under one object. The rounded pictures take
 * their textures from a cache kept by colour, so asking for the same one again paints nothing new.
 */
#include "content/ui/UiFactory.h"

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Raster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"

namespace content {

// Overwrites all five layout values, so nothing of a former placement remains when a built
// rectangle is placed again. With stretched anchors the size is a difference from the parent's:
// Fill(12) gives -24, which is 12 units off each side.
void UiFactory::Place(engine::UIRect& rect, const Placement& p) {
    rect.AnchorMin = p.AnchorMin;
    rect.AnchorMax = p.AnchorMax;
    rect.Pivot = p.Pivot;
    rect.SizeDelta = p.Size;
    rect.SetAnchoredPosition(p.Position);
}

namespace {
// Scales the colour channels but leaves alpha alone, so a darkened face stays as opaque as it was:
// 0.8 scaled by 0.55 gives 0.44.
engine::Color Darker(engine::Color c, float by) { return {c.R * by, c.G * by, c.B * by, c.A}; }
}  // namespace

engine::SceneObject& UiFactory::Canvas(engine::World& world, const std::string& name, int sortOrder, engine::SceneObject* parent) {
    auto& object = world.CreateObject(name, parent);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.ReferenceResolution = {1080.0f, 1920.0f};
    canvas.MatchWidthOrHeight = 0.5f;
    canvas.SortOrder = sortOrder;
    return object;
}

engine::SceneObject& UiFactory::Panel(engine::SceneObject& parent, const std::string& name, const Placement& placement) {
    auto& object = parent.GetWorld().CreateObject(name, &parent);
    Place(object.AddComponent<engine::UIRect>(), placement);
    return object;
}

engine::UIImage& UiFactory::Image(engine::SceneObject& parent, const std::string& name, const Placement& placement,
                                  engine::Color color, engine::Sprite sprite) {
    auto& image = Panel(parent, name, placement).AddComponent<engine::UIImage>();
    image.Color = color;
    image.Sprite = std::move(sprite);
    return image;
}

engine::UIText& UiFactory::Label(engine::SceneObject& parent, const std::string& name, const Placement& placement,
                                 const std::string& text, float fontSize, engine::Color color) {
    auto& label = Panel(parent, name, placement).AddComponent<engine::UIText>();
    label.Text = text;
    label.FontSize = fontSize;
    label.Color = color;
    return label;
}

engine::UIButton& UiFactory::Button(engine::SceneObject& parent, const std::string& name, const Placement& placement,
                                    const std::string& caption, engine::Color face) {
    auto& object = Panel(parent, name, placement);
    // The shadow is as large as the button but hangs 10 units lower, so a strip shows beneath the
    // face. It is no raycast target, which keeps that strip from catching presses.
    auto& shadow = Image(object, "Shadow", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -10}, {0, 0}}, Darker(face, 0.55f), RoundedSprite());
    shadow.RaycastTarget = false;
    shadow.Type = engine::UIImage::Kind::Sliced;
    Image(object, "Face", Placement::Fill(), face, RoundedSprite()).Type = engine::UIImage::Kind::Sliced;
    Label(object, "Caption", Placement::Fill(12.0f), caption, placement.Size.y * 0.42f);
    // The button component goes on the outer object, so GetObject on the result gives the parent
    // of shadow, face and caption; ModalPanel adds its close component there.
    return object.AddComponent<engine::UIButton>();
}

engine::Sprite UiFactory::RoundedSprite() { return RoundedSprite(engine::Color::White()); }

engine::Sprite UiFactory::RoundedSprite(const engine::Color& colour) {
    const engine::Color32 paint = colour.ToColor32();
    // Packs the four 8-bit channels into one number, so opaque red becomes 0xFF0000FF. The casts
    // come before the shifts because a channel of 128 or more shifted by 24 would not fit a signed
    // int.
    const uint32_t key = static_cast<uint32_t>(paint.R) << 24 | static_cast<uint32_t>(paint.G) << 16 |
                         static_cast<uint32_t>(paint.B) << 8 | paint.A;
    static std::map<uint32_t, engine::TexturePtr> made;
    engine::TexturePtr& texture = made[key];
    // A new key yields an empty pointer, which is filled here once. The painter captures the
    // colour by value, so it stays valid even if it runs after this call has returned.
    if (!texture)
        texture = std::make_shared<engine::Texture>(
            128, 128,
            [paint] {
                engine::Image image(128, 128);
                engine::Raster raster(image);
                raster.Fill(engine::Raster::Path::RoundedRect({2, 2}, {124, 124}, 40), engine::Raster::Paint::Solid(paint));
                return image;
            },
            "RoundedPanel" + std::to_string(key));
    engine::Sprite sprite;
    sprite.Source = texture;
    // The shape starts 2 pixels in and its corners have radius 40, so each curve ends 42 pixels
    // from the edge, inside the 44-pixel border. The 40 pixels between the borders are left to
    // stretch.
    sprite.Border = {44, 44, 44, 44};  // the rounded corners, kept their size when sliced
    return sprite;
}

}  // namespace content
