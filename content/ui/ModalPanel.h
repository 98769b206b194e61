#pragma once
#include <glm/glm.hpp>

namespace engine {
class SceneObject;
}

namespace content {

// A dim over the whole screen that catches every press outside its panel, and the framed panel
// in its middle with a title at the top and a close button in its top-right corner; the panel
// slides in each time it is shown. The caller adds the panel's own component to Root, then hides it.
struct ModalPanel {
    static constexpr float HeaderHeight = 190.0f;
    static constexpr float CloseButtonSize = 160.0f;

    engine::SceneObject& Root;   // the dim; shown and hidden as a whole
    engine::SceneObject& Panel;  // the frame, where the rows go

    static ModalPanel Build(engine::SceneObject& canvas, const char* name, glm::vec2 size, const char* title,
                            const char* closeButtonName);
};

}  // namespace content
