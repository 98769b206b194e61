/*
 * Converts between world positions, screen pixels and rays for one camera. The matrices serve the
 * way from world to screen; the way back skips matrix inversion and scales the pixel by the
 * visible half size at its distance, then applies the object's rotation and position. Both ways
 * take their size from PixelWidth and PixelHeight, so they follow the target texture when one is
 * set and the screen otherwise.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/World.h"
#include "engine/render/RenderTarget.h"

namespace engine {

namespace {

// Half the visible width and height in world units at a distance in front of the camera.
glm::vec2 HalfViewSize(const Camera& camera, float distance) {
    // With a field of view of 60 degrees and a distance of 10, the half height is 10 * tan(30°),
    // about 5.77. An orthographic view ignores the distance.
    float halfHeight = camera.Orthographic ? camera.OrthographicSize
                                           : distance * std::tan(glm::radians(camera.FieldOfView) * 0.5f);
    return {halfHeight * camera.Aspect(), halfHeight};
}

}  // namespace

Camera* Camera::Main() {
    if (!World::HasCurrent()) return nullptr;
    // The first match in roster order wins when several cameras carry the tag.
    for (Camera* camera : World::Current().RosterOf<Camera>().Members())
        if (camera->GetObject().Tag == MainCameraTag) return camera;
    return nullptr;
}

int Camera::PixelWidth() const { return TargetTexture ? TargetTexture->Width() : GetWorld().GetScreen().Width; }

int Camera::PixelHeight() const { return TargetTexture ? TargetTexture->Height() : GetWorld().GetScreen().Height; }

float Camera::Aspect() const {
    int height = PixelHeight();
    return height > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(height) : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    // The camera's own scale never stretches the view: only its position and rotation count.
    const Transform& t = GetTransform();
    // This undoes the object's placement in reverse: first the position is taken away, then the
    // rotation is turned back. The conjugate is the inverse only for a unit quaternion.
    return glm::mat4_cast(glm::conjugate(t.Rotation())) * glm::translate(glm::mat4(1.0f), -t.Position());
}

glm::mat4 Camera::ProjectionMatrix() const {
    if (Orthographic) {
        glm::vec2 half = HalfViewSize(*this, 0.0f);
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip);
    }
    return glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(), NearClip, FarClip);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    // The view-space z is kept apart because it is the result's third part: a distance in world
    // units, which ScreenToWorldPoint takes back as it is, not a clip depth.
    glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = ProjectionMatrix() * view;
    // A point in the camera's own plane has no perspective image; keep the sign so it lands far outside.
    float w = clip.w;
    if (std::abs(w) < 1e-6f) w = w < 0.0f ? -1e-6f : 1e-6f;
    glm::vec2 ndc = glm::vec2(clip) / w;
    return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(PixelWidth()),
            (ndc.y + 1.0f) * 0.5f * static_cast<float>(PixelHeight()), view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    // A picture without width or height would divide by zero, so that axis falls back to the
    // middle of the view.
    float width = static_cast<float>(PixelWidth()), height = static_cast<float>(PixelHeight());
    glm::vec2 ndc{width > 0 ? screen.x / width * 2.0f - 1.0f : 0.0f, height > 0 ? screen.y / height * 2.0f - 1.0f : 0.0f};
    glm::vec3 view{ndc * HalfViewSize(*this, screen.z), screen.z};
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * view;
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    glm::vec3 origin = ScreenToWorldPoint({screen, NearClip});
    if (Orthographic) return {origin, glm::normalize(GetTransform().Forward())};
    // The near-plane point lies on the line from the eye through the same pixel at distance 1, so
    // origin and direction agree whatever NearClip is.
    return {origin, glm::normalize(ScreenToWorldPoint({screen, 1.0f}) - GetTransform().Position())};
}

float Camera::WorldUnitsPerPixel(float distance) const {
    int height = PixelHeight();
    // An orthographic size of 5 on 1080 pixels gives 2 * 5 / 1080, about 0.0093 units a pixel.
    return height > 0 ? 2.0f * HalfViewSize(*this, distance).y / static_cast<float>(height) : 0.0f;
}

}  // namespace engine
