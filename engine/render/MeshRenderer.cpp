#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/Transform.h"

namespace engine {

namespace {

// In front of the near plane in clip space (depth -1 .. 1).
float NearDistance(const glm::vec4& p) { return p.z + p.w; }

// Cuts the triangle at the near plane: up to four corners, in order.
int ClipNear(const glm::vec4 (&in)[3], glm::vec4 (&out)[4]) {
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const glm::vec4& a = in[i];
        const glm::vec4& b = in[(i + 1) % 3];
        const float da = NearDistance(a), db = NearDistance(b);
        if (da >= 0.0f) out[count++] = a;
        if ((da >= 0.0f) != (db >= 0.0f) && count < 4) out[count++] = glm::mix(a, b, da / (da - db));
    }
    return count;
}

// Seen from the front, a face's corners run clockwise on screen: the world is left-handed.
bool FacesTheEye(const glm::vec4* clip) {
    glm::vec2 a = glm::vec2(clip[0]) / clip[0].w, b = glm::vec2(clip[1]) / clip[1].w, c = glm::vec2(clip[2]) / clip[2].w;
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 0.0f;
}

// Whether the eye is on the side of the stack's surface that its normal points to: the way a
// face lying on the surface would wind on screen, worked out before the division by w so that
// it holds for a surface reaching behind the eye too.
bool SeenFromAbove(const glm::mat4& toClip, const MeshStack& stack) {
    const glm::vec3 side = std::abs(stack.Normal.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 along = glm::cross(stack.Normal, side);
    const glm::vec3 across = glm::cross(stack.Normal, along);  // along x across = normal
    auto seen = [&](const glm::vec3& p) {
        const glm::vec4 clip = toClip * glm::vec4(p, 1.0f);
        return glm::vec3(clip.x, clip.y, clip.w);
    };
    return glm::determinant(glm::mat3(seen(stack.Base), seen(stack.Base + along), seen(stack.Base + across))) < 0.0f;
}

Color Shade(const Color& colour, const glm::vec3& normal, const DrawList::Lighting& light) {
    const float facing = std::max(0.0f, -glm::dot(normal, light.Direction));
    auto channel = [&](float base, float ambient, float sun) { return std::min(1.0f, base * (ambient + sun * facing)); };
    return {channel(colour.R, light.Ambient.R, light.Colour.R), channel(colour.G, light.Ambient.G, light.Colour.G),
            channel(colour.B, light.Ambient.B, light.Colour.B), colour.A};
}

}  // namespace

void MeshRenderer::Collect(DrawList& list) {
    if (!Shape || Shape->Empty()) return;
    const glm::mat4 toWorld = GetTransform().LocalToWorld();
    const glm::mat4 toClip = list.ViewProjection() * toWorld;
    const glm::mat3 turnNormal = glm::inverseTranspose(glm::mat3(toWorld));
    const DrawList::Lighting& light = list.GetLighting();
    const Color tint = _material.Tint;
    auto draw = [&](const MeshFace& face) {
        glm::vec4 corners[3];
        for (int i = 0; i < 3; ++i) corners[i] = toClip * glm::vec4(face.Corners[i], 1.0f);
        glm::vec4 polygon[4];
        const int count = ClipNear(corners, polygon);
        if (count < 3 || !FacesTheEye(polygon)) return;
        glm::vec4 middle(0.0f);
        for (int i = 0; i < count; ++i) middle += polygon[i];
        const float depth = middle.z / middle.w;
        Color colour = face.Colour * tint;
        if (Lit) colour = Shade(colour, glm::normalize(turnNormal * face.Normal), light);
        list.AddFlat(polygon, count, depth, Layer, colour.ToColor32());
    };
    const std::vector<MeshFace>& faces = Shape->Faces();
    const std::optional<MeshStack>& stack = Shape->Stacked();
    if (!stack) {
        for (const MeshFace& face : faces) draw(face);
        return;
    }
    // A stack goes as one, farthest pieces from the eye first.
    const size_t first = list.Items().size();
    for (uint32_t face : SeenFromAbove(toClip, *stack) ? stack->FromAbove : stack->FromBelow) draw(faces[face]);
    list.JoinFrom(first);
}

}  // namespace engine
