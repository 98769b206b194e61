/*
 * Turns a mesh into flat coloured polygons for a draw list. Collect takes each face to clip space,
 * cuts it at the near plane, skips it if it is turned away, then colours it and adds it with one
 * depth. A stacked mesh goes through the same steps in its own far-to-near order, and its polygons
 * are joined at the end.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/Transform.h"

namespace engine {

namespace {

// In front of the near plane in clip space (depth -1 .. 1).
float NearDistance(const glm::vec4& p) { return p.z + p.w; }

// Cuts the triangle at the near plane: up to four corners, in order.
int ClipNear(const glm::vec4 (&in)[3], glm::vec4 (&out)[4]) {
    // One corner behind the plane leaves four corners, two leave three, and all three leave none.
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const glm::vec4& a = in[i];
        const glm::vec4& b = in[(i + 1) % 3];
        const float da = NearDistance(a), db = NearDistance(b);
        if (da >= 0.0f) out[count++] = a;
        // The edge crosses where the distance is 0: da = 3 and db = -1 cut it at 0.75 of the way
        // from a to b.
        if ((da >= 0.0f) != (db >= 0.0f) && count < 4) out[count++] = glm::mix(a, b, da / (da - db));
    }
    return count;
}

// Seen from the front, a face's corners run clockwise on screen: the world is left-handed.
bool FacesTheEye(const glm::vec4* clip) {
    // Needs corners already cut at the near plane, since dividing by a negative w would flip their
    // place on screen. Three corners are enough because the polygon is flat.
    glm::vec2 a = glm::vec2(clip[0]) / clip[0].w, b = glm::vec2(clip[1]) / clip[1].w, c = glm::vec2(clip[2]) / clip[2].w;
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 0.0f;
}

Color Shade(const Color& colour, const glm::vec3& normal, const DrawList::Lighting& light) {
    // Direction is the way the light travels, so a face that meets it head on gives 1 and one
    // turned away gives 0.
    const float facing = std::max(0.0f, -glm::dot(normal, light.Direction));
    // Base 0.5, ambient 0.45, sun 1 and facing 0.5 give 0.5 * 0.95 = 0.475.
    auto channel = [&](float base, float ambient, float sun) { return std::min(1.0f, base * (ambient + sun * facing)); };
    return {channel(colour.R, light.Ambient.R, light.Colour.R), channel(colour.G, light.Ambient.G, light.Colour.G),
            channel(colour.B, light.Ambient.B, light.Colour.B), colour.A};
}

}  // namespace

void MeshRenderer::Collect(DrawList& list) {
    if (!Shape || Shape->Empty()) return;
    const glm::mat4 toWorld = GetTransform().LocalToWorld();
    const glm::mat4 toClip = list.ViewProjection() * toWorld;
    // The inverse transpose keeps normals square to their faces under uneven scale, but not at
    // unit length, so they are normalised before shading.
    const glm::mat3 turnNormal = glm::inverseTranspose(glm::mat3(toWorld));
    const DrawList::Lighting& light = list.GetLighting();
    const Color tint = _material.Tint;
    const std::vector<MeshFace>& faces = Shape->Faces();
    // A stack goes as one, farthest pieces from the eye first.
    const std::optional<MeshStack>& stack = Shape->Stacked();
    const std::vector<uint32_t>* order = nullptr;
    // Chosen once for the whole mesh, so that all its faces follow the same order.
    if (stack) order = stack->SeenFromAbove(toClip) ? &stack->FromAbove : &stack->FromBelow;
    // Taken before any face is added, to mark where this mesh's polygons start for JoinFrom.
    const size_t first = list.Items().size();
    for (size_t n = 0; n < faces.size(); ++n) {
        const MeshFace& face = faces[order ? (*order)[n] : n];
        glm::vec4 corners[3];
        for (int i = 0; i < 3; ++i) corners[i] = toClip * glm::vec4(face.Corners[i], 1.0f);
        glm::vec4 polygon[4];
        const int count = ClipNear(corners, polygon);
        if (count < 3 || !FacesTheEye(polygon)) continue;
        glm::vec4 middle(0.0f);
        for (int i = 0; i < count; ++i) middle += polygon[i];
        // The mean of the corners; their number cancels out in the division.
        const float depth = middle.z / middle.w;
        Color colour = face.Colour * tint;
        if (Lit) colour = Shade(colour, glm::normalize(turnNormal * face.Normal), light);
        list.AddFlat(polygon, count, depth, Layer, colour.ToColor32());
    }
    if (stack) list.JoinFrom(first);
}

}  // namespace engine
