/*
 * Builds simple solids out of flat triangles around the origin. No primitive has to care about
 * winding: each face goes to the mesh with a direction that points outwards, and the mesh turns it
 * to match. Convex shapes take that direction from the middle of the face, while the profile,
 * which may be concave, works it out from each edge. The mesh also drops faces without area, which
 * lets a cone be a cylinder with a top radius of 0.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

// Every primitive but the profile is convex around its origin, so a face points outwards
// along the line from the origin through its middle.
void Convex(Mesh& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const Color& colour) {
    mesh.AddTriangle(a, b, c, (a + b + c) / 3.0f, colour);
}
// The corners must go round the face in order, either way, because the quad is split along a-c.
void Convex(Mesh& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, const Color& colour) {
    mesh.AddQuad(a, b, c, d, (a + b + c + d) / 4.0f, colour);
}

// Twice the signed area of an outline; positive when it runs anticlockwise.
float SignedArea(const std::vector<glm::vec2>& outline) {
    // The unit square (0,0), (1,0), (1,1), (0,1) sums to 2, and to -2 when listed the other way
    // round.
    float sum = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2& p = outline[i];
        const glm::vec2& q = outline[(i + 1) % outline.size()];
        sum += p.x * q.y - q.x * p.y;
    }
    return sum;
}

// Positive when b lies to the left of the line from o to a, zero when it lies on it.
float Cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Holds for an anticlockwise triangle only; points on its border count as inside.
bool Inside(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping of an anticlockwise outline into triangles of point indices.
std::vector<std::array<size_t, 3>> Triangulate(const std::vector<glm::vec2>& outline) {
    std::vector<std::array<size_t, 3>> triangles;
    std::vector<size_t> left(outline.size());
    for (size_t i = 0; i < left.size(); ++i) left[i] = i;
    size_t guard = 0;
    // Each pass cuts one corner and starts over, since the cut changes its neighbours' angles.
    // Five points take two passes and, with the remainder, give three triangles.
    while (left.size() > 3 && guard++ < outline.size() * outline.size()) {
        bool clipped = false;
        for (size_t i = 0; i < left.size(); ++i) {
            size_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i], ic = left[(i + 1) % left.size()];
            const glm::vec2 &a = outline[ia], &b = outline[ib], &c = outline[ic];
            // A corner on a straight line gives 0 and is passed over as well, as its triangle
            // would have no area.
            if (Cross(a, b, c) <= 0.0f) continue;  // a reflex corner is no ear
            // Another point inside would mean that the cut runs across the outline.
            bool empty = std::none_of(left.begin(), left.end(), [&](size_t j) {
                return j != ia && j != ib && j != ic && Inside(outline[j], a, b, c);
            });
            if (!empty) continue;
            triangles.push_back({ia, ib, ic});
            // Only the tip goes; ia and ic stay and become neighbours.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // a crossing outline: what is left is not filled
    }
    if (left.size() == 3) triangles.push_back({left[0], left[1], left[2]});
    return triangles;
}

}  // namespace

Mesh MeshBuilder::Box(const glm::vec3& size, const Color& colour) { return BevelledBox(size, 0.0f, colour); }

Mesh MeshBuilder::BevelledBox(const glm::vec3& size, float bevel, const Color& colour) {
    Mesh mesh;
    // A negative size counts as its positive one.
    const glm::vec3 half = glm::abs(size) * 0.5f;
    // The 0.95 keeps every face from shrinking to nothing: a smallest side of 2 allows a bevel of
    // 0.95, which leaves a face 0.1 wide there.
    bevel = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}) * 0.95f);
    // The point of corner s (each axis -1 or 1) that lies on the face square to `axis`.
    auto point = [&](const glm::vec3& s, int axis) {
        // Each corner yields three points. For a cube of side 2 with bevel 0.2, corner (1, 1, 1)
        // gives (1, 0.8, 0.8) on axis 0 and (0.8, 1, 0.8) on axis 1; the strips and corner
        // triangles below join these same points, so the surface closes.
        glm::vec3 p = s * (half - glm::vec3(bevel));
        p[axis] = s[axis] * half[axis];
        return p;
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float side : {-1.0f, 1.0f}) {
            auto corner = [&](float su, float sv) {
                glm::vec3 s;
                s[axis] = side;
                s[u] = su;
                s[v] = sv;
                return s;
            };
            Convex(mesh, point(corner(-1, -1), axis), point(corner(1, -1), axis), point(corner(1, 1), axis),
                   point(corner(-1, 1), axis), colour);
        }
    }
    // With no bevel the three points of a corner coincide, and strips and corner triangles would
    // have no area.
    if (bevel <= 0.0f) return mesh;
    // The twelve cut edges: the strip between the face square to a and the face square to b.
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) {
            // The axis the edge runs along: axes 0, 1 and 2 add up to 3, so a = 0 and b = 2 leave
            // 1.
            const int c = 3 - a - b;
            for (float sa : {-1.0f, 1.0f})
                for (float sb : {-1.0f, 1.0f}) {
                    // The two ends of the edge, which differ only along c.
                    glm::vec3 s0, s1;
                    s0[a] = s1[a] = sa;
                    s0[b] = s1[b] = sb;
                    s0[c] = -1.0f;
                    s1[c] = 1.0f;
                    Convex(mesh, point(s0, a), point(s1, a), point(s1, b), point(s0, b), colour);
                }
        }
    // The eight corners, each closed by a triangle between its three points.
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f})
            for (float z : {-1.0f, 1.0f}) {
                glm::vec3 s(x, y, z);
                Convex(mesh, point(s, 0), point(s, 1), point(s, 2), colour);
            }
    return mesh;
}

Mesh MeshBuilder::Cylinder(float bottomRadius, float topRadius, float height, int segments, const Color& colour) {
    Mesh mesh;
    segments = std::max(segments, 3);
    const float bottom = -height * 0.5f, top = height * 0.5f;
    auto ring = [&](int i, float radius, float y) {
        // The remainder brings the last point back to angle 0 exactly, so no rounding gap opens at
        // the seam.
        float angle = glm::two_pi<float>() * static_cast<float>(i % segments) / static_cast<float>(segments);
        return glm::vec3(std::cos(angle) * radius, y, std::sin(angle) * radius);
    };
    for (int i = 0; i < segments; ++i) {
        glm::vec3 b0 = ring(i, bottomRadius, bottom), b1 = ring(i + 1, bottomRadius, bottom);
        glm::vec3 t0 = ring(i, topRadius, top), t1 = ring(i + 1, topRadius, top);
        // With a top radius of 0, t0 and t1 coincide and just one triangle of the quad is kept.
        Convex(mesh, b0, b1, t1, t0, colour);
        // Each cap is a fan around its centre; a radius of 0 needs none.
        if (bottomRadius > 0.0f) Convex(mesh, glm::vec3(0, bottom, 0), b1, b0, colour);
        if (topRadius > 0.0f) Convex(mesh, glm::vec3(0, top, 0), t0, t1, colour);
    }
    return mesh;
}

Mesh MeshBuilder::Cone(float radius, float height, int segments, const Color& colour) {
    return Cylinder(radius, 0.0f, height, segments, colour);
}

Mesh MeshBuilder::Sphere(float radius, int segments, int rings, const Color& colour) {
    Mesh mesh;
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    auto point = [&](int i, int j) {
        float around = glm::two_pi<float>() * static_cast<float>(i % segments) / static_cast<float>(segments);
        // j = 0 is the top pole and j = rings the bottom one; with 4 rings, j = 2 is the equator.
        float down = glm::pi<float>() * static_cast<float>(j) / static_cast<float>(rings);
        return glm::vec3(std::sin(down) * std::cos(around), std::cos(down), std::sin(down) * std::sin(around)) * radius;
    };
    // At the top pole i and i + 1 give the same point, so the half of the quad without area is
    // dropped there.
    for (int j = 0; j < rings; ++j)
        for (int i = 0; i < segments; ++i) Convex(mesh, point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j + 1), colour);
    return mesh;
}

Mesh MeshBuilder::ExtrudedProfile(const std::vector<glm::vec2>& outline, float depth, const Color& colour) {
    Mesh mesh;
    if (outline.size() < 3) return mesh;
    std::vector<glm::vec2> points = outline;
    // The outward direction of the sides and the ear clipping both rely on an anticlockwise
    // outline.
    if (SignedArea(points) < 0.0f) std::reverse(points.begin(), points.end());
    // Expects a positive depth: the caps below take front to be the side of lower z.
    const float front = -depth * 0.5f, back = depth * 0.5f;
    for (size_t i = 0; i < points.size(); ++i) {
        const glm::vec2& p = points[i];
        const glm::vec2& q = points[(i + 1) % points.size()];
        // The edge (0,0) to (1,0) along the bottom of a square gives (0, -1, 0), pointing down and
        // out.
        const glm::vec3 outwards(q.y - p.y, p.x - q.x, 0.0f);  // right of an anticlockwise edge
        mesh.AddQuad({p, front}, {q, front}, {q, back}, {p, back}, outwards, colour);
    }
    // One triangulation serves both caps; the opposite z directions make the mesh turn them
    // opposite ways.
    for (const auto& t : Triangulate(points)) {
        mesh.AddTriangle({points[t[0]], front}, {points[t[1]], front}, {points[t[2]], front}, {0, 0, -1}, colour);
        mesh.AddTriangle({points[t[0]], back}, {points[t[1]], back}, {points[t[2]], back}, {0, 0, 1}, colour);
    }
    return mesh;
}

}  // namespace engine
