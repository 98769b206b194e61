/*
 * Gathers flat triangles whose corner order and normal agree, and works out drawing orders for
 * thin layered meshes. Adding faces drops the stack order, since its indices would no longer cover
 * them all, so Stack is called last. SeenFromAbove then tells a renderer which of the two orders
 * fits its view.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

bool MeshStack::SeenFromAbove(const glm::mat4& toClip) const {
    // Any axis not nearly parallel to Normal will do; a parallel one would make the cross product
    // zero.
    const glm::vec3 side = std::abs(Normal.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 along = glm::cross(Normal, side);
    const glm::vec3 across = glm::cross(Normal, along);  // along x across = normal
    auto seen = [&](const glm::vec3& p) {
        const glm::vec4 clip = toClip * glm::vec4(p, 1.0f);
        // With x, y and w as columns, the determinant's sign is the screen winding: (0,0), (1,0),
        // (0,1) at w = 1 give +1, anticlockwise, so the eye is below.
        return glm::vec3(clip.x, clip.y, clip.w);
    };
    // The same sign as the winding test of MeshRenderer's culling wherever every w is positive.
    return glm::determinant(glm::mat3(seen(Base), seen(Base + along), seen(Base + across))) < 0.0f;
}

void Mesh::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& outwards,
                       const Color& colour) {
    glm::vec3 normal = glm::cross(b - a, c - a);
    float length = glm::length(normal);
    // The length is twice the area; a face without area has no normal to divide out.
    if (length < 1e-9f) return;
    normal /= length;
    _stack.reset();
    // Swapping two corners reverses the winding, so it has to go with the negated normal.
    if (glm::dot(normal, outwards) < 0.0f) {
        _faces.push_back({{a, c, b}, -normal, colour});
        return;
    }
    _faces.push_back({{a, b, c}, normal, colour});
}

void Mesh::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, const glm::vec3& outwards,
                   const Color& colour) {
    AddTriangle(a, b, c, outwards, colour);
    AddTriangle(a, c, d, outwards, colour);
}

void Mesh::Append(const Mesh& other) {
    _stack.reset();
    _faces.insert(_faces.end(), other._faces.begin(), other._faces.end());
}

void Mesh::Append(const Mesh& other, const glm::mat4& placement) {
    _stack.reset();
    // A mirroring such as scale (-1, 1, 1) reverses the winding, which swapping b and c undoes.
    // The normal comes from the moved corners and so also holds under uneven scale.
    const bool mirrors = glm::determinant(glm::mat3(placement)) < 0.0f;
    _faces.reserve(_faces.size() + other._faces.size());
    for (const MeshFace& face : other._faces) {
        glm::vec3 a(placement * glm::vec4(face.Corners[0], 1.0f));
        glm::vec3 b(placement * glm::vec4(face.Corners[1], 1.0f));
        glm::vec3 c(placement * glm::vec4(face.Corners[2], 1.0f));
        if (mirrors) std::swap(b, c);
        glm::vec3 normal = glm::cross(b - a, c - a);
        float length = glm::length(normal);
        if (length < 1e-9f) continue;
        _faces.push_back({{a, b, c}, normal / length, face.Colour});
    }
}

void Mesh::Stack() {
    if (_faces.empty()) return;
    glm::vec3 low = _faces.front().Corners[0], high = low;
    for (const MeshFace& face : _faces)
        for (const glm::vec3& corner : face.Corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    const glm::vec3 size = high - low;
    // The thinnest axis: size (2, 0.1, 3) gives 1. On a tie the lower axis wins.
    const int across = size.x <= size.y && size.x <= size.z ? 0 : size.y <= size.z ? 1 : 2;
    MeshStack stack{(low + high) * 0.5f, glm::vec3(0.0f), {}, {}};
    stack.Normal[across] = 1.0f;
    // Seen from one side, a face goes after every face whose nearest point lies farther off:
    // a piece's top after the piece under it, its edges after the top they stand up from.
    std::vector<float> top(_faces.size()), bottom(_faces.size());
    // A rug with its top at 0.1 and a pattern at 0.2 is drawn rug first from above and pattern
    // first from below.
    for (size_t i = 0; i < _faces.size(); ++i) {
        const auto& c = _faces[i].Corners;
        top[i] = std::max({c[0][across], c[1][across], c[2][across]});
        bottom[i] = std::min({c[0][across], c[1][across], c[2][across]});
        stack.FromAbove.push_back(static_cast<uint32_t>(i));
    }
    stack.FromBelow = stack.FromAbove;
    // Faces as near as each other keep the order they were written in.
    std::stable_sort(stack.FromAbove.begin(), stack.FromAbove.end(), [&](uint32_t a, uint32_t b) { return top[a] < top[b]; });
    // From below the lowest point is the nearest, hence bottom instead of top, and descending.
    std::stable_sort(stack.FromBelow.begin(), stack.FromBelow.end(), [&](uint32_t a, uint32_t b) { return bottom[a] > bottom[b]; });
    _stack = std::move(stack);
}

}  // namespace engine
