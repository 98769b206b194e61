#include "content/scenes/SceneBackdrop.h"

#include "content/ui/UiFactory.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Raster.h"
#include "engine/ui/UIImage.h"

namespace content {

engine::Camera& SceneBackdrop::Camera(engine::World& world) {
    auto& object = world.CreateObject("Main Camera");
    object.Tag = engine::Camera::MainCameraTag;
    object.GetTransform().SetPosition({0, 0, -60});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.ClearColor = Plum().ToColor32();
    return camera;
}

void SceneBackdrop::Wallpaper(engine::SceneObject& canvas) {
    // A soft glow from the upper middle over deep plum; stretched, it stays smooth.
    static engine::TexturePtr texture = std::make_shared<engine::Texture>(
        128, 256,
        [] {
            engine::Image image(128, 256, Plum().ToColor32());
            engine::Raster raster(image);
            raster.Fill(engine::Raster::Path::Rect({0, 0}, {128, 256}),
                        engine::Raster::Paint::Radial({64, 90}, 190, {122, 62, 98, 255}, {52, 26, 46, 255}));
            return image;
        },
        "Wallpaper");
    engine::Sprite sprite;
    sprite.Source = texture;
    auto& image = UiFactory::Image(canvas, "Wallpaper", Placement::Fill(), engine::Color::White(), sprite);
    image.RaycastTarget = false;
}

}  // namespace content
