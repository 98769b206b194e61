#include "engine/ui/UIImage.h"

#include "engine/ui/UIRect.h"

namespace engine {

void UIImage::Collect(DrawList& list, const glm::mat4& toScreen, const engine::Color& tint) {
    UIRect* rect = Rect();
    if (!rect) return;
    glm::vec2 min = rect->RectMin(), max = rect->RectMax();
    const glm::vec4& r = Sprite.Region;
    if (PreserveAspect && Sprite && Sprite.Source->Height() > 0 && r.w > 0.0f) {
        float spriteAspect = (r.z * static_cast<float>(Sprite.Source->Width())) / (r.w * static_cast<float>(Sprite.Source->Height()));
        glm::vec2 size = max - min, centre = (min + max) * 0.5f;
        if (size.y > 0.0f && size.x / size.y > spriteAspect) size.x = size.y * spriteAspect;
        else if (spriteAspect > 0.0f) size.y = size.x / spriteAspect;
        min = centre - size * 0.5f;
        max = centre + size * 0.5f;
    }
    if (max.x <= min.x || max.y <= min.y) return;
    DrawList::Quad quad;
    if (!Project(list, toScreen, min, max, quad)) return;
    std::array<glm::vec2, 4> uvs{{{r.x, r.y + r.w}, {r.x + r.z, r.y + r.w}, {r.x + r.z, r.y}, {r.x, r.y}}};
    list.Add(Sprite.Source.get(), quad, uvs, (Color * tint).ToColor32());
}

}  // namespace engine
