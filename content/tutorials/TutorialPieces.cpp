/*
 * Builds the two pieces that the tutorial and the level's hints share. The finger is an object
 * with a drawn hand hung below it, so moving the object to a target leaves the fingertip just
 * under that target. The hand is painted in code from rounded shapes, in grid units that are
 * scaled to pixels and then to world units. A panel is a stretched rounded image with a label
 * inside, returned inactive for its user to show.
 */
#include "content/tutorials/TutorialPieces.h"

#include <memory>

#include <glm/glm.hpp>

#include "content/scenes/SceneBackdrop.h"
#include "content/ui/UiFactory.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/Raster.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/tutorials/TutorialFinger.h"

namespace content {

namespace {

using engine::Raster;
using Paint = engine::Raster::Paint;
using Path = engine::Raster::Path;

// The hand is drawn on a 100 x 150 grid with the fingertip at the top middle.
constexpr int PicturePixels = 240;  // wide; 1.5 times as tall
constexpr float PixelsPerUnit = 120.0f;
// 240 pixels over 100 grid units give 2.4 pixels a unit, so the whole picture is 2 world units
// wide and 3 tall.
constexpr float GridScale = PicturePixels / 100.0f;
constexpr glm::vec2 Tip{50.0f, 4.0f};

const engine::Color32 Skin{255, 226, 196, 255};
const engine::Color32 SkinShade{238, 190, 150, 255};
const engine::Color32 Outline{70, 40, 45, 255};
const engine::Color32 Cuff{92, 178, 196, 255};

// Growing moves each corner out by grow and adds twice that to the size, so a shape stays centred:
// the finger at (38, 4), 24 x 70, grown by 3 becomes (35, 1), 30 x 76.
void HandShape(Raster& raster, glm::vec2 offset, float grow, const Paint& paint) {
    auto at = [&](float x, float y) { return glm::vec2(x, y) + offset - glm::vec2(grow); };
    const glm::vec2 extra(2 * grow);
    raster.Fill(Path::RoundedRect(at(38, 4), glm::vec2(24, 70) + extra, 12 + grow), paint);     // the pointing finger
    raster.Fill(Path::RoundedRect(at(20, 56), glm::vec2(64, 62) + extra, 20 + grow), paint);    // the fist
    raster.Fill(Path::RoundedRect(at(12, 66), glm::vec2(22, 34) + extra, 11 + grow), paint);    // the thumb
}

engine::Sprite HandPicture() {
    const int width = PicturePixels;
    // Multiplied before dividing, as 3 / 2 alone is 1 in integers; this gives 360.
    const int height = PicturePixels * 3 / 2;
    auto texture = std::make_shared<engine::Texture>(
        width, height,
        [=] {
            engine::Image image(width, height);
            Raster raster(image, GridScale);
            raster.Shadow(Path::RoundedRect({22, 60}, {64, 62}, 20), {3, 4}, 4, {0, 0, 0, 110});
            // The whole grown hand goes down before the plain one. Outlining part by part would
            // leave dark lines where finger, thumb and fist overlap.
            HandShape(raster, {0, 0}, 3.0f, Paint::Solid(Outline));
            HandShape(raster, {0, 0}, 0.0f, Paint::Linear({20, 0}, Skin, {84, 0}, SkinShade));
            // Knuckles and the sleeve's cuff.
            for (float y : {78.0f, 92.0f, 106.0f}) raster.Fill(Path::Line({62, y}, {82, y}, 2.2f), Paint::Solid(SkinShade));
            // Drawn after the hand to cover the fist's lower edge; the cuff is inset by 3 on each
            // side, which leaves a rim as wide as the hand's outline.
            raster.Fill(Path::RoundedRect({24, 114}, {56, 30}, 6), Paint::Solid(Outline));
            raster.Fill(Path::RoundedRect({27, 117}, {50, 24}, 4), Paint::Solid(Cuff));
            return image;
        },
        "Tutorial finger");
    return engine::Sprite{texture, {0, 0, 1, 1}, PixelsPerUnit};
}

}  // namespace

Tutorials::TutorialFinger& TutorialPieces::Finger(engine::World& world) {
    engine::SceneObject& finger = world.CreateObject("TutorialFinger");
    finger.GetTransform().SetPosition({0.0f, RestY, Tutorials::TutorialFinger::ShowPosZ});
    // The picture hangs below the object's origin, the fingertip a little under it: the finger
    // touches the lower edge of the card it shows and leaves its face in sight.
    engine::SceneObject& hand = world.CreateObject("Hand", &finger);
    // 2.4 / 120 is 0.02 world units a grid unit. The tip is 71 grid units above the picture's
    // centre, or 1.42, so the centre goes to -1.42 - 1.2 = -2.62 and the tip ends up 1.2 below the
    // origin.
    const float unitsPerGrid = GridScale / PixelsPerUnit;
    const glm::vec2 centre{50.0f, 75.0f};
    hand.GetTransform().SetLocalPosition(
        {(centre.x - Tip.x) * unitsPerGrid, -(centre.y - Tip.y) * unitsPerGrid - TipBelowOrigin, 0.0f});
    hand.AddComponent<engine::SpriteRenderer>().Sprite = HandPicture();
    return finger.AddComponent<Tutorials::TutorialFinger>();
}

engine::SceneObject& TutorialPieces::Panel(engine::SceneObject& canvas, const std::string& name, const std::string& text,
                                           const Placement& placement) {
    auto& panel = UiFactory::Image(canvas, name, placement,
                                   SceneBackdrop::Plum().WithAlpha(0.92f), UiFactory::RoundedSprite());
    // Slicing keeps the rounded corners in shape when the sprite is stretched to a wide panel.
    panel.Type = engine::UIImage::Kind::Sliced;
    panel.RaycastTarget = false;
    auto& label = UiFactory::Label(panel.GetObject(), "Text", Placement::Fill(20.0f), text, 50.0f, SceneBackdrop::Cream());
    label.Shadow = engine::Color::Black().WithAlpha(0.4f);
    panel.GetObject().SetActive(false);
    return panel.GetObject();
}

}  // namespace content
