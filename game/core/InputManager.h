#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
}
namespace Cards {
class Card;
}

namespace Core {

// The one switch that says whether the player may touch the table, and what makes a held card
// follow the pointer. It only reacts to notices: levels, deals, advertisements and ice breaking
// close and open it, and a press on a card starts the follow while it is open. One flag, not a
// counter: the last notice wins.
class InputManager : public engine::Component {
public:
    // The gate of the running scene; null when there is none.
    static inline InputManager* Instance = nullptr;

    bool CanInput() const { return _canInput && !_isHeld; }
    // A panel over the table (the settings) holds the gate shut while it is shown; the notices
    // that come meanwhile still decide what the gate is once it lets go.
    void SetHeld(bool isHeld);
    // The card following the pointer, if any.
    Cards::Card* HeldCard() const { return _heldCard.Get(); }

protected:
    // Becomes the gate and takes the main camera.
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    void RegisterEvents();
    void UnRegisterEvents();

    void DisableInput();
    void EnableInput();
    void StartCardInputListener(Cards::Card* currentCard);
    void StopCardInputListener();
    // Moves the card under the pointer, in front of every other card, now and every frame.
    engine::Routine CardInputListener(engine::Ref<Cards::Card> currentCard);

    void OnMouseDownOnCard(Cards::Card* card);
    void OnMouseUpOnCard(Cards::Card* card);

    bool _canInput = true;
    bool _isHeld = false;
    engine::Ref<engine::Camera> _mainCamera;
    engine::RoutineHandle _cardInputListenerInstance;
    engine::Ref<Cards::Card> _heldCard;
};

}  // namespace Core
