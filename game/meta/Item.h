#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {
class Animator;
class MeshRenderer;
}  // namespace engine

namespace Items {

// One model variant of an item slot, a child of the slot. It is shown or hidden by switching
// its mesh renderers; its object stays active, so its animations keep running and its
// transform stays a place to point at.
class Item : public engine::Component {
public:
    static constexpr const char* DoAppearAnimTrigger = "DoAppearAnim";
    static const int DoAppearAnim;

    int ItemID = 0;  // distinct within its slot; 0 is "no model" everywhere
    engine::Sprite UpgradeButtonSprite;

    int GetItemID() const { return ItemID; }
    const engine::Sprite& GetUpgradeButtonSprite() const { return UpgradeButtonSprite; }
    engine::Transform& MyTransform() const { return GetTransform(); }

    void Show();
    void Hide();
    // Sets the appear trigger on every animation state machine of the variant, shown or not.
    void PlayItemAppearAnim();

protected:
    // Takes the variant's renderers and animation state machines, its children's included.
    void OnCreate() override;

private:
    void SetShown(bool shown);

    std::vector<engine::Ref<engine::MeshRenderer>> _myMeshRenderers;
    std::vector<engine::Ref<engine::Animator>> _myChildAnimators;
};

}  // namespace Items
