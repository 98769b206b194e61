#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {
class SceneObject;
class World;
class UIButton;
class UIImage;
class UIRect;
class UIText;
}  // namespace engine

namespace content {

// Where a rectangle hangs in its parent: anchors and pivot (0..1), position and size in the
// canvas's reference units (1080 wide).
struct Placement {
    glm::vec2 AnchorMin{0.5f, 0.5f};
    glm::vec2 AnchorMax{0.5f, 0.5f};
    glm::vec2 Pivot{0.5f, 0.5f};
    glm::vec2 Position{0.0f};
    glm::vec2 Size{100.0f};

    static Placement At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        return {anchor, anchor, {0.5f, 0.5f}, position, size};
    }
    // Fills the parent, inset by margin on every side.
    static Placement Fill(float margin = 0.0f) {
        return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-2.0f * margin, -2.0f * margin}};
    }
};

// Small builders for the screens' interface objects, so scenes read as layouts.
class UiFactory {
public:
    // A screen canvas at 1080 x 1920 reference units, matched between width and height; under a
    // parent it still covers the screen (an item slot's floating buttons hang there).
    static engine::SceneObject& Canvas(engine::World& world, const std::string& name, int sortOrder = 0,
                                       engine::SceneObject* parent = nullptr);
    static engine::SceneObject& Panel(engine::SceneObject& parent, const std::string& name, const Placement& placement);
    // Moves a rectangle already built to another placement (its screen was laid out anew).
    static void Place(engine::UIRect& rect, const Placement& placement);
    static engine::UIImage& Image(engine::SceneObject& parent, const std::string& name, const Placement& placement,
                                  engine::Color color, engine::Sprite sprite = {});
    static engine::UIText& Label(engine::SceneObject& parent, const std::string& name, const Placement& placement,
                                 const std::string& text, float fontSize, engine::Color color = engine::Color::White());
    // A rounded, shadowed button with a caption.
    static engine::UIButton& Button(engine::SceneObject& parent, const std::string& name, const Placement& placement,
                                    const std::string& caption, engine::Color face);
    // A rounded rectangle picture of any colour (tint it through the image's colour); show it
    // sliced so its corners stay round.
    static engine::Sprite RoundedSprite();
    // The same rounded picture painted in a colour of its own, for images whose tint is kept white.
    static engine::Sprite RoundedSprite(const engine::Color& colour);
};

}  // namespace content
