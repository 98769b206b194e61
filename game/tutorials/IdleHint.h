#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}
namespace Cards {
class Card;
}

namespace Tutorials {

class TutorialFinger;

// A level's help for a player who has stopped: after IdleSeconds without a move the finger
// shows the move the move chooser would make, moving for a few seconds and then holding still,
// until the next press. It waits while the table
// is closed to the player, while a card is held, and while another hint has the finger or a
// hint panel is up. Switched off, or once the level is over, it does not watch at all. The
// tutorial scene has none.
class IdleHint : public engine::Component {
public:
    static constexpr float IdleSeconds = 10.0f;
    // How soon a busy player is looked at again, at first and at the longest.
    static constexpr float BusyLookSeconds = 0.25f;
    static constexpr float LongestBusyLookSeconds = 2.0f;
    // How long the finger shows the move before it holds still, so a window left alone rests.
    static constexpr float MovingSeconds = 4.0f;

    // --- set in the scene
    engine::Ref<TutorialFinger> Finger;
    // The canvas of the level's hint panels; none of its panels may be up.
    engine::Ref<engine::SceneObject> HintPanels;

    bool IsShowing() const { return _isShowing; }
    // Looking at the table frame by frame; while it does, the game cannot rest.
    bool IsWatching() const { return _watching.IsRunning(); }

protected:
    // Listens for moves and, when switched on, starts watching the table.
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void RegisterEvents();
    void UnRegisterEvents();
    void OnCardMoved(Cards::Card*) { OnMoveMade(); }
    void OnMoveMade();
    void OnIdleHintToggled(bool isOn);
    void OnLevelOver();
    void StartWatching();
    void StopWatching();

    engine::Routine Watch();
    // Any press starts the count again, also one that makes no move.
    engine::Routine ListenForPresses();
    void OnDealt();
    // Time without a move counts only while the player could make one and nothing else helps.
    bool IsWaitingForPlayer() const;
    bool IsHintPanelUp() const;
    void Show();
    void Hide();

    double _quietSince = 0.0;
    double _shownAt = 0.0;
    bool _isShowing = false;
    bool _isLevelOver = false;
    engine::RoutineHandle _watching;
    engine::RoutineHandle _listening;
};

}  // namespace Tutorials
