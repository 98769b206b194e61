/*
 * Projects the quad's corners, lets the sign of their area on screen choose the side, and passes
 * that side's picture, tint and texture corners to the draw list. Nothing is added when projection
 * fails or the dissolve amount is 0 or less.
 */
#include "engine/render/QuadRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void QuadRenderer::Collect(DrawList& list) {
    glm::vec2 half(Width * 0.5f, Height * 0.5f);
    auto corners = Corners(GetTransform().LocalToWorld(), -half, half);
    DrawList::Quad quad;
    if (!list.Project(corners, quad)) return;
    float area = DrawList::SignedArea(quad);
    if (std::abs(area) < 0.01f) return;  // edge on
    bool front = area > 0.0f;
    float amount = _material.GetFloat(Material::DissolveAmount, 1.0f);
    if (amount <= 0.0f) return;
    const TexturePtr& side = front ? _material.MainTexture : BackTexture;
    Color tint = _material.Tint;
    Texture* texture = nullptr;
    if (side) {
        texture = (front ? _frontDissolve : _backDissolve).For(side, amount);
        if (!texture) return;
    } else if (amount < 1.0f) {
        // With no picture to burn away, the side fades instead: an amount of 0.5 halves the tint's
        // alpha.
        tint.A *= amount;
    }
    // The back is seen from behind: mirror it so its picture reads the right way round.
    static constexpr std::array<glm::vec2, 4> FrontUv{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
    static constexpr std::array<glm::vec2, 4> BackUv{{{1, 1}, {0, 1}, {0, 0}, {1, 0}}};
    list.AddSurface(texture, corners, quad, front ? FrontUv : BackUv, tint.ToColor32());
}

}  // namespace engine
