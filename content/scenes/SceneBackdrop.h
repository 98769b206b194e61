#pragma once
#include "engine/render/Color.h"

namespace engine {
class Camera;
class SceneObject;
class World;
}  // namespace engine

namespace content {

// The house look shared by the screens: colours, the wallpaper behind menus, a plain camera.
class SceneBackdrop {
public:
    static engine::Color Cream() { return {0.98f, 0.94f, 0.86f, 1.0f}; }
    static engine::Color Plum() { return {0.29f, 0.16f, 0.27f, 1.0f}; }
    static engine::Color Gold() { return {0.96f, 0.73f, 0.22f, 1.0f}; }
    static engine::Color Teal() { return {0.16f, 0.55f, 0.53f, 1.0f}; }

    // A main camera for screens that draw only their canvas.
    static engine::Camera& Camera(engine::World& world);
    // A full-screen striped wallpaper under everything else on the canvas.
    static void Wallpaper(engine::SceneObject& canvas);
};

}  // namespace content
