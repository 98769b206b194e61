#include "engine/render/Mesh.h"

#include <utility>

namespace engine {

void Mesh::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& outwards,
                       const Color& colour) {
    glm::vec3 normal = glm::cross(b - a, c - a);
    float length = glm::length(normal);
    if (length < 1e-9f) return;
    normal /= length;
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

void Mesh::Append(const Mesh& other) { _faces.insert(_faces.end(), other._faces.begin(), other._faces.end()); }

void Mesh::Append(const Mesh& other, const glm::mat4& placement) {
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

}  // namespace engine
