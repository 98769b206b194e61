/*
 * Keeps the flag that allows card input and runs a routine that moves the pressed card to the
 * pointer frame by frame. Events open and close the flag; closing it also ends the routine, and a
 * press starts one only while input is allowed. The routine handle and the held card are set and
 * cleared as a pair by the start and stop methods. Listeners live from activation to deactivation,
 * so an inactive manager hears no events.
 */
#include "game/core/InputManager.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "game/cards/Card.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/CardManagerEvents.h"
#include "game/core/events/CoreEvents.h"

namespace Core {

using Cards::Card;
using Cards::Events::CardEvents;
using Cards::Events::CardManagerEvents;
using Events::CoreEvents;

void InputManager::OnCreate() {
    // Taken without a check, so the newest instance replaces an earlier one.
    Instance = this;
    _mainCamera = engine::Camera::Main();
}

void InputManager::OnDestroy() {
    // A newer instance may have taken the slot already; clearing it unconditionally would remove
    // that one.
    if (Instance == this) Instance = nullptr;
}

void InputManager::OnActivate() { RegisterEvents(); }

void InputManager::OnDeactivate() {
    UnRegisterEvents();
    // Without this, HeldCard would go on naming a card after the manager is switched off.
    StopCardInputListener();
}

void InputManager::RegisterEvents() {
    // Each line here needs its twin in UnRegisterEvents, or the listener outlives the activation
    // and is added twice by the next one.
    CoreEvents::OnMouseDownOnCard.AddListener(this, &InputManager::OnMouseDownOnCard);
    CoreEvents::OnMouseUpOnCard.AddListener(this, &InputManager::OnMouseUpOnCard);
    // From here the gate stays shut until the deal reports that it has finished, unless another
    // opening event comes first.
    CoreEvents::OnLevelStarted.AddListener(this, &InputManager::DisableInput);
    CardManagerEvents::OnCardDeliveringFinished.AddListener(this, &InputManager::EnableInput);
    CoreEvents::StartLevelSuccessAnims.AddListener(this, &InputManager::DisableInput);
    // Success and failure have no opening partner of their own; the gate waits for one of the
    // other events, such as the next finished deal.
    CoreEvents::OnLevelSuccess.AddListener(this, &InputManager::DisableInput);
    CoreEvents::OnLevelFail.AddListener(this, &InputManager::DisableInput);
    CoreEvents::OnTutorialStarted.AddListener(this, &InputManager::EnableInput);
    CoreEvents::OnTutorialTransitionStarted.AddListener(this, &InputManager::DisableInput);
    CoreEvents::OnTutorialTransitionFinished.AddListener(this, &InputManager::EnableInput);
    CoreEvents::OnInGameRewardedADStarted.AddListener(this, &InputManager::DisableInput);
    CoreEvents::OnInGameRewardedADFinished.AddListener(this, &InputManager::EnableInput);
    CardEvents::OnBreakFrozenAnimStarted.AddListener(this, &InputManager::DisableInput);
    CardEvents::OnBreakFrozenAnimFinished.AddListener(this, &InputManager::EnableInput);
}

void InputManager::UnRegisterEvents() {
    CoreEvents::OnMouseDownOnCard.RemoveListener(this, &InputManager::OnMouseDownOnCard);
    CoreEvents::OnMouseUpOnCard.RemoveListener(this, &InputManager::OnMouseUpOnCard);
    CoreEvents::OnLevelStarted.RemoveListener(this, &InputManager::DisableInput);
    CardManagerEvents::OnCardDeliveringFinished.RemoveListener(this, &InputManager::EnableInput);
    CoreEvents::StartLevelSuccessAnims.RemoveListener(this, &InputManager::DisableInput);
    CoreEvents::OnLevelSuccess.RemoveListener(this, &InputManager::DisableInput);
    CoreEvents::OnLevelFail.RemoveListener(this, &InputManager::DisableInput);
    CoreEvents::OnTutorialStarted.RemoveListener(this, &InputManager::EnableInput);
    CoreEvents::OnTutorialTransitionStarted.RemoveListener(this, &InputManager::DisableInput);
    CoreEvents::OnTutorialTransitionFinished.RemoveListener(this, &InputManager::EnableInput);
    CoreEvents::OnInGameRewardedADStarted.RemoveListener(this, &InputManager::DisableInput);
    CoreEvents::OnInGameRewardedADFinished.RemoveListener(this, &InputManager::EnableInput);
    CardEvents::OnBreakFrozenAnimStarted.RemoveListener(this, &InputManager::DisableInput);
    CardEvents::OnBreakFrozenAnimFinished.RemoveListener(this, &InputManager::EnableInput);
}

void InputManager::DisableInput() {
    _canInput = false;
    // Ends the follow only; the card stays where the last frame put it as far as this class is
    // concerned.
    StopCardInputListener();
}

// Opens the gate only: a card follows the pointer again only after a new press.
void InputManager::EnableInput() { _canInput = true; }

void InputManager::SetHeld(bool isHeld) {
    _isHeld = isHeld;
    // Lifting the hold restarts no follow, so the player has to press the card again.
    if (isHeld) StopCardInputListener();
}

void InputManager::OnMouseDownOnCard(Card* card) {
    if (CanInput()) StartCardInputListener(card);
}

void InputManager::OnMouseUpOnCard(Card*) {
    // A release that arrives while the gate is shut can be ignored, because shutting it has
    // already ended the follow.
    if (CanInput()) StopCardInputListener();
}

void InputManager::StartCardInputListener(Card* currentCard) {
    // Ends any earlier follow, so two routines never move cards at once. It must come before the
    // next line because it also clears _heldCard.
    StopCardInputListener();
    _heldCard = currentCard;
    // The routine gets a Ref and not the bare pointer, as it has to notice between frames that the
    // card is gone.
    _cardInputListenerInstance = StartRoutine(CardInputListener(engine::Ref<Card>(currentCard)));
}

void InputManager::StopCardInputListener() {
    _cardInputListenerInstance.Stop();
    _heldCard.Reset();
}

engine::Routine InputManager::CardInputListener(engine::Ref<Card> currentCard) {
    for (;;) {
        Card* card = currentCard.Get();
        if (!card) co_return;  // the card left play while it was held
        engine::Camera* camera = _mainCamera.Get();
        // The camera taken in OnCreate may be gone by now; the replacement is looked up for this
        // frame and not stored.
        if (!camera) camera = engine::Camera::Main();
        if (!camera) {
            engine::Log::Error("There is no active main camera!");
            co_return;
        }
        const glm::vec2 pointer = GetWorld().GetInput().PointerPosition();
        const glm::vec3 world = camera->ScreenToWorldPoint({pointer, 0.0f});
        // Only x and y come from the pointer; the converted depth is dropped in favour of PickedZ.
        card->MyTransform->SetPosition({world.x, world.y, Card::PickedZ});
        co_await engine::NextFrame{};
    }
}

}  // namespace Core
