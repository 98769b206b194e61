/*
 * Fits a canvas to the screen and lays out the rectangles below it. ScaleFactor is the one source
 * of the scale: Refresh writes it to the transform and Size divides by it. LayOut refreshes first,
 * then walks down, because a child's rectangle is computed from its parent's finished size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/UIRect.h"

namespace engine {

namespace {
void LayOutTree(SceneObject& o) {
    for (Transform* child : o.GetTransform().Children()) {
        SceneObject& c = child->GetObject();
        // An inactive or destroyed object hides its whole subtree, so nothing below it is laid
        // out.
        if (!c.IsActiveSelf() || c.IsDestroyed()) continue;
        if (auto* rect = c.GetComponent<UIRect>()) rect->Layout();
        LayOutTree(c);
    }
}
}  // namespace

float Canvas::ScaleFactor() const {
    const Screen& screen = GetWorld().GetScreen();
    // Guards the divisions and logarithms below against zero; a scale of 1 makes a unit one pixel.
    if (ReferenceResolution.x <= 0.0f || ReferenceResolution.y <= 0.0f || screen.Width <= 0 || screen.Height <= 0)
        return 1.0f;
    // Blending in log space keeps a half-way match fair to both sides.
    float byWidth = std::log2(static_cast<float>(screen.Width) / ReferenceResolution.x);
    float byHeight = std::log2(static_cast<float>(screen.Height) / ReferenceResolution.y);
    float match = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
    // With a 1080 x 1920 reference and a 2160 x 1920 screen the logarithms are 1 and 0, so a match
    // of 0.5 gives 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

glm::vec2 Canvas::Size() const {
    const Screen& screen = GetWorld().GetScreen();
    return glm::vec2(static_cast<float>(screen.Width), static_cast<float>(screen.Height)) / ScaleFactor();
}

void Canvas::Refresh() {
    const Screen& screen = GetWorld().GetScreen();
    Transform& t = GetTransform();
    t.SetPosition({static_cast<float>(screen.Width) * 0.5f, static_cast<float>(screen.Height) * 0.5f, 0.0f});
    t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    float scale = ScaleFactor();
    t.SetLocalScale({scale, scale, 1.0f});
}

void Canvas::LayOut() {
    Refresh();
    LayOutTree(GetObject());
}

std::vector<Canvas*> Canvas::Roots(World& world) {
    std::vector<Canvas*> roots = world.RosterOf<Canvas>().Members();
    std::erase_if(roots, [](Canvas* c) {
        Transform* parent = c->GetTransform().Parent();
        return parent && parent->GetObject().GetComponentInParent<Canvas>();
    });
    // Stable, so canvases of equal order keep their roster order from one call to the next.
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->SortOrder < b->SortOrder; });
    return roots;
}

}  // namespace engine
