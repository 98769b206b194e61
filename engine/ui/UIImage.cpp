/*
 * Draws a sprite or a plain colour into the object's rectangle. Collect settles the rectangle in
 * reference units, then adds either one quad or, for a sliced sprite with a border, a grid of nine
 * cells through CollectSliced. Both paths multiply the image's colour by the tint handed down and
 * map points to the screen with toScreen.
 */
#include "engine/ui/UIImage.h"

#include <algorithm>
#include <vector>

#include "engine/ui/UIRect.h"

namespace engine {

void UIImage::Collect(DrawList& list, const glm::mat4& toScreen, const engine::Color& tint) {
    UIRect* rect = Rect();
    if (!rect) return;
    glm::vec2 min = rect->RectMin(), max = rect->RectMax();
    const glm::vec4& r = Sprite.Region;
    if (PreserveAspect && Sprite && Sprite.Source->Height() > 0 && r.w > 0.0f) {
        // Region holds fractions of the texture, so its width and height are turned into pixels
        // first: half the width of a 512 x 256 texture at full height is 256 x 256, an aspect of
        // 1.
        float spriteAspect = (r.z * static_cast<float>(Sprite.Source->Width())) / (r.w * static_cast<float>(Sprite.Source->Height()));
        glm::vec2 size = max - min, centre = (min + max) * 0.5f;
        // Only the side that is too long shrinks, about the centre: a 200 x 100 rectangle with an
        // aspect of 1 becomes 100 x 100.
        if (size.y > 0.0f && size.x / size.y > spriteAspect) size.x = size.y * spriteAspect;
        else if (spriteAspect > 0.0f) size.y = size.x / spriteAspect;
        min = centre - size * 0.5f;
        max = centre + size * 0.5f;
    }
    if (max.x <= min.x || max.y <= min.y) return;
    if (Type == Kind::Sliced && Sprite && Sprite.Border != glm::vec4(0.0f)) {
        CollectSliced(list, toScreen, min, max, (Color * tint).ToColor32());
        return;
    }
    DrawList::Quad quad;
    if (!Project(list, toScreen, min, max, quad)) return;
    // The quad starts at the bottom left while v runs downwards, so the lower corners take r.y +
    // r.w.
    std::array<glm::vec2, 4> uvs{{{r.x, r.y + r.w}, {r.x + r.z, r.y + r.w}, {r.x + r.z, r.y}, {r.x, r.y}}};
    list.Add(Sprite.Source.get(), quad, uvs, (Color * tint).ToColor32());
}



void UIImage::CollectSliced(DrawList& list, const glm::mat4& toScreen, glm::vec2 min, glm::vec2 max, Color32 tint) {
    const Texture& texture = *Sprite.Source;
    const glm::vec4& r = Sprite.Region;
    const glm::vec4& border = Sprite.Border;  // left, bottom, right, top in texture pixels
    float unitsPerPixel = Sprite.PixelsPerUnit > 0.0f ? 100.0f / Sprite.PixelsPerUnit : 1.0f;
    glm::vec2 lowEdge(border.x, border.y), highEdge(border.z, border.w);
    glm::vec2 size = max - min;
    glm::vec2 edges = (lowEdge + highEdge) * unitsPerPixel;
    // A rectangle smaller than its two edges shares itself between them.
    glm::vec2 fit(edges.x > size.x ? size.x / edges.x : 1.0f, edges.y > size.y ? size.y / edges.y : 1.0f);
    // With edges of 30 and 30 units in a rectangle 40 wide, fit is 2/3: each edge takes 20 and the
    // middle column shrinks to nothing instead of crossing over.
    float xs[4] = {min.x, min.x + lowEdge.x * unitsPerPixel * fit.x, max.x - highEdge.x * unitsPerPixel * fit.x, max.x};
    float ys[4] = {min.y, min.y + lowEdge.y * unitsPerPixel * fit.y, max.y - highEdge.y * unitsPerPixel * fit.y, max.y};
    float w = static_cast<float>(std::max(texture.Width(), 1)), h = static_cast<float>(std::max(texture.Height(), 1));
    // The cuts in the texture ignore fit, so a squeezed edge still shows its whole border.
    float us[4] = {r.x, r.x + lowEdge.x / w, r.x + r.z - highEdge.x / w, r.x + r.z};
    float vs[4] = {r.y + r.w, r.y + r.w - lowEdge.y / h, r.y + highEdge.y / h, r.y};  // v runs down the texture
    std::vector<glm::vec3> points;
    std::vector<glm::vec2> uvs;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            points.push_back(glm::vec3(toScreen * glm::vec4(xs[column], ys[row], 0.0f, 1.0f)));
            uvs.push_back({us[column], vs[row]});
        }
    list.AddGrid(Sprite.Source.get(), 3, 3, points, uvs, 0.0f, tint);  // the canvas keeps its own order
}

}  // namespace engine
