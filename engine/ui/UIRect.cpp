/*
 * Keeps a rectangle's anchors, size and transform in step. Layout computes the size and position
 * from the parent's stored size, so parents must be laid out first: the canvas does that top down,
 * and Refresh does it for a single rectangle by climbing to the top before laying out on the way
 * back. The getters and screen queries call Refresh first, so they can be used between frames.
 * _written remembers the last position set here, which is how a move by other code is told apart.
 */
#include "engine/ui/UIRect.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

void UIRect::ParentGeometry(glm::vec2& size, glm::vec2& pivot) const {
    // These values stand when there is no parent, or one with neither a Canvas nor a UIRect: the
    // anchors then all fall on the parent's origin.
    size = glm::vec2(0.0f);
    pivot = glm::vec2(0.5f);
    Transform* parent = GetTransform().Parent();
    if (!parent) return;
    SceneObject& p = parent->GetObject();
    if (auto* canvas = p.GetComponent<Canvas>()) {
        size = canvas->Size();
    } else if (auto* rect = p.GetComponent<UIRect>()) {
        size = rect->_size;
        pivot = rect->Pivot;
    }
}

glm::vec2 UIRect::AnchorReference(glm::vec2& bandSize) const {
    glm::vec2 parentSize, parentPivot;
    ParentGeometry(parentSize, parentPivot);
    // Positions are measured from the parent's pivot. For a parent 400 wide with pivot 0.5,
    // parentMin is -200; both anchors at 1 give a band of 0 and a reference of 200.
    glm::vec2 parentMin = -parentPivot * parentSize;
    glm::vec2 bandMin = parentMin + AnchorMin * parentSize;
    bandSize = (AnchorMax - AnchorMin) * parentSize;
    return bandMin + bandSize * Pivot;
}

void UIRect::Layout() {
    if (auto* canvas = GetComponent<Canvas>()) {  // a canvas root is as large as the screen
        _size = canvas->Size();
        Pivot = glm::vec2(0.5f);
        return;
    }
    glm::vec2 band;
    glm::vec2 reference = AnchorReference(band);
    _size = glm::max(band + SizeDelta, glm::vec2(0.0f));
    glm::vec2 local(GetTransform().LocalPosition());
    // If the reference is 200 and other code moved the transform to 150, the offset becomes -50.
    // An untouched transform keeps its offset and follows its anchors when the parent changes
    // size.
    if (_hasWritten && local != _written) _anchored = local - reference;  // someone placed the transform
    WritePosition();
}

void UIRect::OnCreate() {
    // A position already written by WritePosition must stay, together with its offset.
    if (_hasWritten) return;
    _written = glm::vec2(GetTransform().LocalPosition());
    _hasWritten = true;
}

void UIRect::WritePosition() {
    glm::vec2 band;
    glm::vec2 local = AnchorReference(band) + _anchored;
    Transform& t = GetTransform();
    t.SetLocalPosition({local.x, local.y, t.LocalPosition().z});
    _written = local;
    _hasWritten = true;
}

void UIRect::Refresh() {
    if (auto* canvas = GetComponent<Canvas>()) canvas->Refresh();
    else if (Transform* parent = GetTransform().Parent()) {
        SceneObject& p = parent->GetObject();
        if (auto* canvas = p.GetComponent<Canvas>()) canvas->Refresh();
        else if (auto* rect = p.GetComponent<UIRect>()) rect->Refresh();
    }
    Layout();
}

glm::vec2 UIRect::AnchoredPosition() {
    Refresh();
    return _anchored;
}

void UIRect::SetAnchoredPosition(glm::vec2 position) {
    Refresh();
    _anchored = position;
    WritePosition();
}

glm::vec2 UIRect::Size() {
    Refresh();
    return _size;
}

void UIRect::SetSize(glm::vec2 size) {
    glm::vec2 band;
    AnchorReference(band);
    // Inverts Layout's sum: in a band of 400, a size of 300 is stored as -100.
    SizeDelta = size - band;
    _size = glm::max(size, glm::vec2(0.0f));
}

glm::vec2 UIRect::ScreenPosition() {
    Refresh();
    return glm::vec2(GetTransform().Position());
}

void UIRect::SetScreenPosition(glm::vec2 pixels) {
    Refresh();
    Transform& t = GetTransform();
    t.SetPosition({pixels.x, pixels.y, t.Position().z});
    // Layout sees that the transform differs from _written and turns the new place into the
    // anchored offset; without this call that would wait for the next layout.
    Layout();
}

std::array<glm::vec2, 4> UIRect::ScreenCorners() {
    Refresh();
    glm::mat4 toScreen = GetTransform().LocalToWorld();
    glm::vec2 lo = RectMin(), hi = RectMax();
    auto at = [&](float x, float y) { return glm::vec2(toScreen * glm::vec4(x, y, 0, 1)); };
    return {at(lo.x, lo.y), at(hi.x, lo.y), at(hi.x, hi.y), at(lo.x, hi.y)};
}

UIRect::ScreenRect UIRect::ScreenBounds() {
    auto corners = ScreenCorners();
    ScreenRect bounds{corners[0], corners[0]};
    for (const auto& c : corners) {
        bounds.Min = glm::min(bounds.Min, c);
        bounds.Max = glm::max(bounds.Max, c);
    }
    return bounds;
}

bool UIRect::ContainsScreenPoint(glm::vec2 pixels) {
    Refresh();
    // The point takes the rectangle's own depth, then goes into local space, so turned and scaled
    // rectangles are tested against plain bounds.
    glm::vec3 local = GetTransform().InverseTransformPoint({pixels.x, pixels.y, GetTransform().Position().z});
    glm::vec2 lo = RectMin(), hi = RectMax();
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

}  // namespace engine
