#pragma once
#include <memory>
#include <set>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}
namespace Items {
class Item;
}

namespace UI::MainMenu {

// Pictures of the rooms' model variants for the menus' icons, taken from the models themselves:
// the variant is lifted for a moment to a stage far below the room, seen the way the room's
// camera sees it and drawn into a small picture, which becomes its icon. Each variant is
// painted once per visit to the room screen, when a menu first shows it. Runs that draw nothing
// keep the authored icons.
class ItemIconPainter : public engine::Component {
public:
    static constexpr int IconSize = 192;
    static constexpr float FieldOfView = 30.0f;
    static constexpr glm::vec3 StagePoint{0.0f, -1000.0f, 0.0f};

    // Gives the variant its picture, unless it has one from this visit.
    void Paint(Items::Item& item);
    bool IsPainted(const Items::Item& item) const { return _painted.count(&item) != 0; }

protected:
    // Makes the camera that takes the pictures; it never draws a frame by itself.
    void OnCreate() override;

private:
    engine::Ref<engine::Camera> _iconCamera;
    std::set<const Items::Item*> _painted;
};

}  // namespace UI::MainMenu
