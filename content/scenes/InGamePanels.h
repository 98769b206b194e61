#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace engine {
class SceneObject;
class UIText;
}  // namespace engine

namespace content {

// The look of the panels over the level: a baize panel on the dimmed table.
class InGamePanels {
public:
    static engine::Color Brick() { return {0.72f, 0.22f, 0.2f, 1.0f}; }

    // The dimmed table "<name>" (returned through root) and a baize panel on it; returns the panel.
    // With a duration, the panel comes in over it each time the dim is shown; otherwise at once.
    static engine::SceneObject& Overlay(engine::SceneObject& canvas, engine::SceneObject*& root, const std::string& name,
                                        glm::vec2 panelSize, float appearDuration);
    // A panel's title, hung from its top edge.
    static engine::UIText& Title(engine::SceneObject& panel, const char* text, float y);
};

}  // namespace content
