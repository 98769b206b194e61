/*
 * Keeps the state of one hand slot and shows it through colour, scale and glow. InsertCard and
 * Empty change the card first and then raise an event, from which the slot manager rebuilds its
 * list of cards in hand. Hover notices and locking both set the picture's colour, so they share
 * RestColor and the hover flags to avoid overwriting each other.
 */
#include "game/cards/HandSlot.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cards/Card.h"
#include "game/core/SoundManager.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/HandSlotManagerEvents.h"

namespace Cards {

using Events::HandSlotManagerEvents;

void HandSlot::OnCreate() {
    MyTransform = &GetTransform();
    InstanceID = GetObject().GetInstanceId();
    _mySpriteRenderer = GetComponent<engine::SpriteRenderer>();
    // The scale to return to after a hover, taken before any hover can enlarge the slot.
    _initTransformScale = MyTransform->LocalScale();
    _mainCamera = engine::Camera::Main();
    if (HandSlotPlace == 0) engine::Log::Error("The hand slot \"" + GetObject().Name + "\" has no place in the row (0)");
}

void HandSlot::OnActivate() { Events::CardEvents::OnCardHoverOnObject.AddListener(this, &HandSlot::OnCardHoverOnObject); }

void HandSlot::OnDeactivate() {
    Events::CardEvents::OnCardHoverOnObject.RemoveListener(this, &HandSlot::OnCardHoverOnObject);
}

engine::Camera* HandSlot::MainCamera() const {
    // The camera may come later in the scene than the slot.
    if (engine::Camera* camera = _mainCamera.Get()) return camera;
    // Looked up per call and not stored, since this method is const.
    return engine::Camera::Main();
}

glm::vec2 HandSlot::GetStreakSliderPlaceUIPos() const {
    engine::Camera* camera = MainCamera();
    if (!camera) {
        engine::Log::Warning("There is no active main camera!");
        return glm::vec2(0.0f);
    }
    // A slot without its own anchor for the slider uses its own position instead.
    const engine::SceneObject* anchor = StreakSliderPlace.Get();
    const glm::vec3 world = anchor ? anchor->GetTransform().Position() : MyTransform->Position();
    return glm::vec2(camera->WorldToScreenPoint(world));
}

void HandSlot::Glow() {
    if (engine::SceneObject* glow = MyGlowEffect.Get()) glow->SetActive(true);
}

void HandSlot::StopGlow() {
    if (engine::SceneObject* glow = MyGlowEffect.Get()) glow->SetActive(false);
}

void HandSlot::Empty() {
    IsFull = false;
    // The card must be gone before the notice, because the manager's listener reads MyCard and
    // would otherwise list it again.
    MyCard.Reset();
    HandSlotManagerEvents::OnHandSlotEmptied.Invoke(this);
}

void HandSlot::InsertCard(Card* card) {
    // Set ahead of SetFull, whose notice makes the manager read this card.
    MyCard = card;
    SetFull();
}

void HandSlot::SetFull() {
    IsFull = true;
    if (Core::SoundManager* sounds = Core::SoundManager::Instance) sounds->PlaySFX(Core::Sounds::PutInSlot);
    HandSlotManagerEvents::OnHandSlotFilled.Invoke();
}

void HandSlot::OnCardHoverOnObject(int id) {
    // The flags keep a notice raised every frame of a drag free.
    if (id == InstanceID) {
        if (_isSetHoverSprite) return;
        _isSetHoverSprite = true;
        _isSetActiveSprite = false;
        if (engine::SpriteRenderer* picture = _mySpriteRenderer.Get())
            picture->Color = engine::Color::FromHtml(HoverColor).value_or(engine::Color::White());
        // Scaled from the stored scale, not the current one, so repeated hovers cannot add up: 1.0
        // becomes 1.05, then 1.0 again.
        MyTransform->SetLocalScale(_initTransformScale * HoverScale);
    } else {
        if (_isSetActiveSprite) return;
        _isSetActiveSprite = true;
        _isSetHoverSprite = false;
        if (engine::SpriteRenderer* picture = _mySpriteRenderer.Get()) picture->Color = RestColor();
        MyTransform->SetLocalScale(_initTransformScale);
    }
}

engine::Color HandSlot::RestColor() const { return _isLocked ? engine::Color::White().WithAlpha(LockedAlpha) : engine::Color::White(); }

void HandSlot::SetIsLocked(bool isLocked) {
    _isLocked = isLocked;
    // A hovered slot keeps its hover colour for now; when the hover ends, RestColor picks up the
    // new lock state.
    if (engine::SpriteRenderer* picture = _mySpriteRenderer.Get(); picture && !_isSetHoverSprite) picture->Color = RestColor();
}

}  // namespace Cards
