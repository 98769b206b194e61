/*
 * Runs two routines side by side: one decides when to show and hide the hint, the other restarts
 * the quiet count on a press. They meet in _quietSince, which game events move forward too, while
 * _isShowing tells whether the finger is working for this hint. Both routines start and stop
 * together, and stopping also takes a shown hint away. When the quiet has lasted long enough, the
 * table is read as it stands and the chosen move goes to the finger as a tap or a drag.
 */
#include "game/tutorials/IdleHint.h"

#include <algorithm>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/cards/moves/MoveChooser.h"
#include "game/core/InputManager.h"
#include "game/core/SettingsManager.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/CardManagerEvents.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/DeckManagerEvents.h"
#include "game/tutorials/PointingTut.h"
#include "game/tutorials/TutorialFinger.h"

namespace Tutorials {

using Cards::Events::CardEvents;
using Cards::Events::CardManagerEvents;
using Cards::Events::DeckManagerEvents;
using Core::Events::CoreEvents;

void IdleHint::OnActivate() {
    RegisterEvents();
    // The events are registered even when the hint is switched off, so the toggle can start the
    // watch later.
    if (Core::SettingsManager::IsIdleHintOn()) StartWatching();
}

void IdleHint::OnDeactivate() {
    UnRegisterEvents();
    StopWatching();
}

void IdleHint::RegisterEvents() {
    CardEvents::OnCardPutInHandSlot.AddListener(this, &IdleHint::OnCardMoved);
    CardEvents::OnCardDestroyed.AddListener(this, &IdleHint::OnCardMoved);
    DeckManagerEvents::OnNewCardOpenedFromDeck.AddListener(this, &IdleHint::OnMoveMade);
    CoreEvents::OnIdleHintToggled.AddListener(this, &IdleHint::OnIdleHintToggled);
    CardManagerEvents::OnCardDeliveringFinished.AddListener(this, &IdleHint::OnDealt);
    CoreEvents::StartLevelSuccessAnims.AddListener(this, &IdleHint::OnLevelOver);
    CoreEvents::OnLevelFail.AddListener(this, &IdleHint::OnLevelOver);
}

void IdleHint::UnRegisterEvents() {
    CardEvents::OnCardPutInHandSlot.RemoveListener(this, &IdleHint::OnCardMoved);
    CardEvents::OnCardDestroyed.RemoveListener(this, &IdleHint::OnCardMoved);
    DeckManagerEvents::OnNewCardOpenedFromDeck.RemoveListener(this, &IdleHint::OnMoveMade);
    CoreEvents::OnIdleHintToggled.RemoveListener(this, &IdleHint::OnIdleHintToggled);
    CardManagerEvents::OnCardDeliveringFinished.RemoveListener(this, &IdleHint::OnDealt);
    CoreEvents::StartLevelSuccessAnims.RemoveListener(this, &IdleHint::OnLevelOver);
    CoreEvents::OnLevelFail.RemoveListener(this, &IdleHint::OnLevelOver);
}

void IdleHint::OnMoveMade() {
    _quietSince = GetWorld().Time();
    Hide();
}

// Restarts the count but, unlike OnMoveMade, leaves a shown hint alone.
void IdleHint::OnDealt() { _quietSince = GetWorld().Time(); }

void IdleHint::OnIdleHintToggled(bool isOn) {
    // Switching on after the level has ended must not start the watch again.
    if (isOn && !_isLevelOver) StartWatching();
    else if (!isOn) StopWatching();
}

void IdleHint::OnLevelOver() {
    _isLevelOver = true;
    StopWatching();
}

void IdleHint::StartWatching() {
    // Keeps a second pair of routines from starting when the watch already runs.
    if (_watching.IsRunning()) return;
    _quietSince = GetWorld().Time();
    _watching = StartRoutine(Watch());
    _listening = StartRoutine(ListenForPresses());
}

void IdleHint::StopWatching() {
    _watching.Stop();
    _listening.Stop();
    Hide();
}

engine::Routine IdleHint::Watch() {
    float busyLook = BusyLookSeconds;
    // Each turn judges the state afresh, so a change during a sleep is noticed on waking. After 4
    // s of quiet the routine sleeps 6 s; a press 5 s into that sleep leaves 9 s still to wait.
    for (;;) {
        engine::World& world = GetWorld();
        if (_isShowing) {
            TutorialFinger* finger = Finger.Get();
            if (world.Time() - _shownAt < MovingSeconds || !finger) {
                co_await engine::NextFrame{};
            } else {
                finger->Hold();
                // Waking does not yet mean a press: the check below decides, and without one the
                // next turn holds the finger and waits again.
                co_await engine::NextInput{};
            }
            if (world.GetInput().AnyKeyDownThisFrame()) OnMoveMade();
        } else if (!IsWaitingForPlayer()) {
            // The deal, a panel or a held card: the count starts once the player is back. A
            // long wait is looked at ever less often, so a panel left open rests the window.
            const double lookedAt = world.Time();
            // The time was noted before this sleep, so a later _quietSince shows that a press or a
            // deal came during it.
            co_await engine::Seconds{busyLook};
            // The looks come after 0.25, 0.5, 1 and 2 s, then every 2 s.
            busyLook = std::min(2.0f * busyLook, LongestBusyLookSeconds);
            // Back by a press or the deal's end: the count runs from then; else from now.
            if (!IsWaitingForPlayer() || _quietSince <= lookedAt) _quietSince = world.Time();
        } else if (const double quiet = world.Time() - _quietSince; quiet < IdleSeconds) {
            // Sleep through the quiet rather than look every frame, so an idle window rests.
            co_await engine::Seconds{static_cast<float>(IdleSeconds - quiet)};
        } else {
            // A busy spell that ends before the quiet runs out does not reset the interval; only
            // reaching this point does.
            busyLook = BusyLookSeconds;
            Show();
        }
    }
}

engine::Routine IdleHint::ListenForPresses() {
    for (;;) {
        co_await engine::NextInput{};
        // Watch may be asleep when the press comes, so this routine notes the time for it. Taking
        // a shown hint away is left to Watch.
        if (GetWorld().GetInput().AnyKeyDownThisFrame()) _quietSince = GetWorld().Time();
    }
}

bool IdleHint::IsWaitingForPlayer() const {
    const Core::InputManager* gate = Core::InputManager::Instance;
    const TutorialFinger* finger = Finger.Get();
    // A missing input manager or finger counts as busy, so no hint is tried without them.
    return gate && gate->CanInput() && !gate->HeldCard() && finger && !finger->IsShowing() && !IsHintPanelUp();
}

bool IdleHint::IsHintPanelUp() const {
    const engine::SceneObject* panels = HintPanels.Get();
    if (!panels) return false;
    // Looks only at the direct children, each by its own active flag.
    for (const engine::Transform* child : panels->GetTransform().Children())
        if (child->GetObject().IsActiveSelf()) return true;
    return false;
}

void IdleHint::Show() {
    const Cards::TableView table = Cards::TableView::Read();
    const std::optional<Cards::TableMove> move = Cards::MoveChooser::Choose(table);
    TutorialFinger* finger = Finger.Get();
    if (!move || !finger) {
        // Nothing to show: look again after another while.
        _quietSince = GetWorld().Time();
        // Had the count not been moved forward, Watch would come straight back here without
        // suspending, and the frame would never end.
        return;
    }
    const Cards::TableView::Gesture gesture = table.GestureOf(*move);
    if (gesture.IsTap)
        finger->PointWithFinger(gesture.From, PointingTut::PointWithFingerOffSetY, TutorialFinger::TutFingerPointOrientation::Below);
    else finger->ShowWithFinger(gesture.From, gesture.To);
    _isShowing = true;
    _shownAt = GetWorld().Time();
}

void IdleHint::Hide() {
    // Moves and stops call this with no hint up too; the guard then leaves the finger to whichever
    // other hint is using it.
    if (!_isShowing) return;
    _isShowing = false;
    if (TutorialFinger* finger = Finger.Get()) finger->Kill();
}

}  // namespace Tutorials
