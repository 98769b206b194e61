#pragma once
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// A rectangle of the screen canvas, laid out inside its parent's rectangle. Anchors (0..1 of the
// parent) say which point or band of the parent it hangs from, the pivot (0..1 of itself) which of
// its points the position names. Its object's transform carries the result: on a screen canvas
// the world position of a transform is its point on the screen in pixels from the bottom left,
// so moves, turns and scalings of UI objects are plain transform changes. A move made to the
// transform by anyone else is kept as the new anchored position.
class UIRect : public Component {
public:
    struct ScreenRect {
        glm::vec2 Min;
        glm::vec2 Max;
    };

    glm::vec2 AnchorMin{0.5f, 0.5f};
    glm::vec2 AnchorMax{0.5f, 0.5f};
    glm::vec2 Pivot{0.5f, 0.5f};
    // The size beyond the band between the anchors; the whole size when both anchors meet.
    glm::vec2 SizeDelta{100.0f, 100.0f};

    // Offset of the pivot from the anchors, in reference units.
    glm::vec2 AnchoredPosition();
    void SetAnchoredPosition(glm::vec2 position);
    // Width and height in reference units.
    glm::vec2 Size();
    void SetSize(glm::vec2 size);
    // Corners relative to the pivot, in reference units.
    glm::vec2 RectMin() const { return -Pivot * _size; }
    glm::vec2 RectMax() const { return (glm::vec2(1.0f) - Pivot) * _size; }

    // The pivot's point on the screen, in pixels from the bottom left.
    glm::vec2 ScreenPosition();
    void SetScreenPosition(glm::vec2 pixels);
    // Bottom left, bottom right, top right, top left on the screen.
    std::array<glm::vec2, 4> ScreenCorners();
    ScreenRect ScreenBounds();
    bool ContainsScreenPoint(glm::vec2 pixels);

    // Lays out the rectangles above it, then this one.
    void Refresh();
    // Lays out this one inside a parent that is already laid out (the canvas does this top down).
    void Layout();

protected:
    // The transform as it stands now is not a move of anyone's: the rectangle starts at its anchors.
    void OnCreate() override;

private:
    void ParentGeometry(glm::vec2& size, glm::vec2& pivot) const;
    glm::vec2 AnchorReference(glm::vec2& bandSize) const;
    void WritePosition();

    glm::vec2 _anchored{0.0f};
    glm::vec2 _size{100.0f};
    glm::vec2 _written{0.0f};
    bool _hasWritten = false;
};

}  // namespace engine
