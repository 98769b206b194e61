#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {
class Camera;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Cards {

class Card;

// One slot of the row below the table. It holds at most one card; a card dropped on a full slot
// merges with the card there. While a dragged card hovers over it the slot lights up blue and
// grows a little; while it carries a streak its glow shows.
class HandSlot : public engine::Component {
public:
    static constexpr const char* HoverColor = "#75CAFF";
    static constexpr float HoverScale = 1.05f;
    // A locked slot shows faded.
    static constexpr float LockedAlpha = 0.3f;

    // Taken when created.
    engine::Transform* MyTransform = nullptr;
    int InstanceID = 0;  // names the slot on the hover channel

    // --- set in the scene
    int HandSlotPlace = 0;  // number in the row; distinct per slot, never 0
    engine::Sprite ActiveSprite;
    engine::Sprite HoverSprite;
    engine::Ref<engine::SceneObject> MyGlowEffect;
    engine::Ref<engine::SceneObject> StreakSliderPlace;

    // A card lies in the slot. Only Empty and InsertCard change the two.
    bool IsFull = false;
    engine::Ref<Card> MyCard;

    bool GetIsLocked() const { return _isLocked; }
    void SetIsLocked(bool isLocked);
    bool GetIsFull() const { return IsFull; }
    Card* GetCurrentCard() const { return MyCard.Get(); }
    int GetHandSlotPlace() const { return HandSlotPlace; }
    // Where the streak slider shows above this slot, in screen pixels.
    glm::vec2 GetStreakSliderPlaceUIPos() const;
    void Glow();
    void StopGlow();
    // Forgets the card, then announces the empty slot.
    void Empty();
    // Takes the card, plays the slot sound and announces the full slot.
    void InsertCard(Card* card);

protected:
    // Takes its transform, id, picture, scale and the main camera.
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void SetFull();
    void OnCardHoverOnObject(int id);
    engine::Color RestColor() const;
    engine::Camera* MainCamera() const;

    bool _isLocked = false;
    bool _isSetActiveSprite = true;
    bool _isSetHoverSprite = false;
    glm::vec3 _initTransformScale{1.0f};
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::SpriteRenderer> _mySpriteRenderer;
};

}  // namespace Cards
