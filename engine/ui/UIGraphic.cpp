/*
 * Ties a graphic to the UIRect on its own object; without one, no point hits it.
 */
#include "engine/ui/UIGraphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIRect.h"

namespace engine {

UIRect* UIGraphic::Rect() const { return GetComponent<UIRect>(); }

bool UIGraphic::ContainsScreenPoint(glm::vec2 pixels) {
    UIRect* rect = Rect();
    return rect && rect->ContainsScreenPoint(pixels);
}

bool UIGraphic::Project(const DrawList& list, const glm::mat4& toScreen, glm::vec2 min, glm::vec2 max, DrawList::Quad& quad) {
    auto at = [&](float x, float y) { return glm::vec3(toScreen * glm::vec4(x, y, 0, 1)); };
    // Corners run bottom left, bottom right, top right, top left; texture coordinates must be
    // listed in the same order.
    return list.Project({at(min.x, min.y), at(max.x, min.y), at(max.x, max.y), at(min.x, max.y)}, quad);
}

}  // namespace engine
