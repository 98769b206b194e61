/*
 * Draws a sprite as a rectangle centred on its object, sized in world units by Size and projected
 * by the draw list. A sprite without a source or with no positive size adds nothing.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

glm::vec2 SpriteRenderer::Size() const {
    if (!Sprite || Sprite.PixelsPerUnit <= 0.0f) return {0, 0};
    return {Sprite.Region.z * static_cast<float>(Sprite.Source->Width()) / Sprite.PixelsPerUnit,
            Sprite.Region.w * static_cast<float>(Sprite.Source->Height()) / Sprite.PixelsPerUnit};
}

void SpriteRenderer::Collect(DrawList& list) {
    glm::vec2 half = Size() * 0.5f;
    if (half.x <= 0.0f || half.y <= 0.0f) return;
    auto corners = Corners(GetTransform().LocalToWorld(), -half, half);
    DrawList::Quad quad;
    if (!list.Project(corners, quad)) return;
    const glm::vec4& r = Sprite.Region;
    // V runs from the top, so the lower corners take vBottom. Region (0.25, 0, 0.5, 1) gives u
    // from 0.25 to 0.75, and flipping swaps the ends.
    float u0 = r.x, u1 = r.x + r.z, vTop = r.y, vBottom = r.y + r.w;
    if (FlipX) std::swap(u0, u1);
    if (FlipY) std::swap(vTop, vBottom);
    std::array<glm::vec2, 4> uvs{{{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}}};
    list.AddSurface(Sprite.Source.get(), corners, quad, uvs, (Color * _material.Tint).ToColor32());
}

}  // namespace engine
