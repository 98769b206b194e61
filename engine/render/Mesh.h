#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace engine {

// One flat triangle of a mesh in the mesh's own space: its corners run so that the normal
// (b - a) x (c - a) points out of the solid, and the whole face takes one colour.
struct MeshFace {
    std::array<glm::vec3, 3> Corners;
    glm::vec3 Normal;  // unit length, outwards
    Color Colour;
};

// How the pieces of a stacked mesh lie on their surface, a plane through Base across Normal:
// the faces in the order to draw them when the eye is on the side the normal points to
// (FromAbove) and on the other side (FromBelow).
struct MeshStack {
    glm::vec3 Base;
    glm::vec3 Normal;  // unit length, along one axis of the mesh's space
    std::vector<uint32_t> FromAbove;
    std::vector<uint32_t> FromBelow;

    // Whether an eye seeing the mesh's space through this matrix to clip space is on the side
    // the normal points to: the way a face lying on the surface winds on screen, worked out
    // before the division by w so that it holds for a surface reaching behind the eye too.
    bool SeenFromAbove(const glm::mat4& toClip) const;
};

// A low-poly solid made of flat triangles, shared by every renderer that shows it.
class Mesh {
public:
    // Adds a triangle turned so that its normal points along `outwards` (a degenerate one is dropped).
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& outwards,
                     const Color& colour);
    // Two triangles a-b-c and a-c-d, turned the same way.
    void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, const glm::vec3& outwards,
                 const Color& colour);
    void Append(const Mesh& other);
    // Adds the other mesh's faces moved by placement (position, turn and scale; a mirroring
    // placement keeps the faces turned outwards).
    void Append(const Mesh& other, const glm::mat4& placement);

    // For pieces lying on one another on one surface (a rug's layers on the floor, a picture's
    // canvas and paint on a wall), once all faces are in: finds the surface across the thinnest
    // side of their bounds and orders the faces for a renderer to draw as a stack (MeshRenderer).
    // Faces added later make it a plain solid again.
    void Stack();
    // The order of the stacked faces; none for a plain solid.
    const std::optional<MeshStack>& Stacked() const { return _stack; }

    const std::vector<MeshFace>& Faces() const { return _faces; }
    bool Empty() const { return _faces.empty(); }

private:
    std::vector<MeshFace> _faces;
    std::optional<MeshStack> _stack;
};

}  // namespace engine
