#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Rostered.h"
#include "engine/render/Image.h"

namespace engine {

class RenderTarget;  // an off-screen picture a camera can draw into (the renderer defines it)

struct Ray {
    glm::vec3 Origin;
    glm::vec3 Direction;  // unit length
};

// Looks along its object's forward axis (+z). The world is left-handed: x right, y up, z away
// from the viewer, so a nearer card has a smaller z. Screen points are pixels from the bottom
// left, their z the distance in front of the camera.
class Camera : public Rostered<Camera> {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    bool Orthographic = true;
    float OrthographicSize = 5.0f;  // half the visible height in world units
    float FieldOfView = 60.0f;      // vertical, degrees
    float NearClip = 0.3f;
    float FarClip = 1000.0f;
    Color32 ClearColor{40, 44, 52, 255};
    bool ClearsScreen = true;
    int Depth = 0;  // cameras draw from low depth to high
    // Draws into this picture instead of the screen when set.
    std::shared_ptr<RenderTarget> TargetTexture;

    // The first active, enabled camera tagged "MainCamera", or null.
    static Camera* Main();

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;  // clip space with depth -1..1, x and y -1..1
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    // Size in world units of one screen pixel at the given distance (orthographic: any distance).
    float WorldUnitsPerPixel(float distance = 1.0f) const;
};

}  // namespace engine
