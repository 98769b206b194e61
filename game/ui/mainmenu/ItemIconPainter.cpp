/*
 * Renders a variant's own model into a sprite with a private camera. Paint switches on all the
 * variant's renderers, moves it to the stage, measures it there, frames it, draws once and reads
 * the pixels back. Position and renderer states are then put back within the same call, so nothing
 * may return early between the move and the restore.
 */
#include "game/ui/mainmenu/ItemIconPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "game/meta/Item.h"

namespace UI::MainMenu {

namespace {

struct Bounds {
    glm::vec3 Min{1e30f};
    glm::vec3 Max{-1e30f};
    bool Empty() const { return Min.x > Max.x; }
};

Bounds WorldBounds(const std::vector<engine::MeshRenderer*>& renderers) {
    Bounds bounds;
    for (const engine::MeshRenderer* renderer : renderers) {
        if (!renderer->Shape) continue;
        const glm::mat4 toWorld = renderer->GetTransform().LocalToWorld();
        for (const engine::MeshFace& face : renderer->Shape->Faces())
            for (const glm::vec3& corner : face.Corners) {
                // Corners are taken to world space one by one, so the box fits the model as turned
                // and scaled in the room.
                const glm::vec3 p = glm::vec3(toWorld * glm::vec4(corner, 1.0f));
                bounds.Min = glm::min(bounds.Min, p);
                bounds.Max = glm::max(bounds.Max, p);
            }
    }
    return bounds;
}

}  // namespace

void ItemIconPainter::OnCreate() {
    // A root of its own: under a canvas it would take on the canvas's screen scale.
    engine::SceneObject& object = GetWorld().CreateObject("ItemIconCamera");
    auto& camera = object.AddComponent<engine::Camera>();
    camera.Orthographic = false;
    camera.FieldOfView = FieldOfView;
    camera.ClearColor = {252, 246, 232, 255};
    camera.TargetTexture = std::make_shared<engine::RenderTarget>(IconSize, IconSize);
    camera.SetEnabled(false);
    _iconCamera = &camera;
}

void ItemIconPainter::Paint(Items::Item& item) {
    if (IsPainted(item)) return;
    engine::Renderer* renderer = GetWorld().GetSystem<engine::Renderer>();
    engine::Camera* camera = _iconCamera.Get();
    const engine::Camera* roomCamera = engine::Camera::Main();
    // Leaves before the variant is marked as painted, so a later showing tries again.
    if (!renderer || !camera || !roomCamera) return;
    // Marked before drawing: a variant with no shape or no pixels keeps its icon and is not tried
    // again.
    _painted.insert(&item);

    // Only this variant is drawn on the stage, whatever it shows in the room just now.
    std::vector<engine::MeshRenderer*> renderers = item.GetObject().GetComponentsInChildren<engine::MeshRenderer>(true);
    std::vector<bool> wasEnabled;
    for (engine::MeshRenderer* r : renderers) {
        wasEnabled.push_back(r->IsEnabled());
        r->SetEnabled(true);
    }
    engine::Transform& place = item.GetTransform();
    const glm::vec3 home = place.Position();
    place.SetPosition(home + StagePoint);

    // Measured after the move, since the camera is aimed at the centre found here.
    const Bounds bounds = WorldBounds(renderers);
    if (!bounds.Empty()) {
        const glm::vec3 centre = (bounds.Min + bounds.Max) * 0.5f;
        const float radius = std::max(0.05f, glm::length(bounds.Max - bounds.Min) * 0.5f);
        // Half the box's diagonal serves as a sphere's radius, and radius / sin(half the field) is
        // where that sphere just fits the view; 0.85 moves closer. For radius 1: 1 / sin(15°) =
        // 3.86, times 0.85 = 3.28, with clip planes at 1.28 and 5.28.
        const float distance = radius / std::sin(glm::radians(FieldOfView * 0.5f)) * 0.85f;
        engine::Transform& eye = camera->GetTransform();
        // Rotation comes first, because Forward on the next line depends on it.
        eye.SetRotation(roomCamera->GetTransform().Rotation());
        eye.SetPosition(centre - eye.Forward() * distance);
        camera->NearClip = std::max(0.01f, distance - radius * 2.0f);
        camera->FarClip = distance + radius * 2.0f;
        renderer->RenderCamera(*camera);
        engine::Image pixels = camera->TargetTexture->ReadBack();
        if (!pixels.Empty()) {
            engine::Sprite icon;
            icon.Source = std::make_shared<engine::Texture>(std::move(pixels), "Icon " + item.GetObject().Name);
            item.UpgradeButtonSprite = icon;
        }
    }

    place.SetPosition(home);
    // wasEnabled was filled in the order of renderers, so index i is the same renderer in both.
    for (size_t i = 0; i < renderers.size(); ++i) renderers[i]->SetEnabled(wasEnabled[i]);
}

}  // namespace UI::MainMenu
