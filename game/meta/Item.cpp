/*
 * Gathers a variant's mesh renderers and animators once at creation, then switches the renderers
 * and triggers the animators through those lists.
 */
#include "game/meta/Item.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/CorvaneExtensionMethods.h"

namespace Items {

// The trigger's number is looked up once here and shared by all items.
const int Item::DoAppearAnim = engine::Animator::ParameterId(Item::DoAppearAnimTrigger);

void Item::OnCreate() {
    // Show and Hide work from this list, so a renderer added after creation is not switched by
    // them.
    for (auto* renderer : GetObject().GetComponentsInChildren<engine::MeshRenderer>(true)) _myMeshRenderers.emplace_back(renderer);
    for (auto* animator : GetObject().GetComponentsInChildren<engine::Animator>(true)) _myChildAnimators.emplace_back(animator);
}

void Item::Show() { SetShown(true); }
void Item::Hide() { SetShown(false); }

void Item::SetShown(bool shown) {
    for (auto& renderer : _myMeshRenderers)
        if (renderer) renderer->SetEnabled(shown);
}

void Item::PlayItemAppearAnim() {
    CorvaneExtensionMethods::DoToAll(_myChildAnimators, [](engine::Ref<engine::Animator>& animator) {
        if (animator) animator->SetTrigger(DoAppearAnim);
    });
}

}  // namespace Items
