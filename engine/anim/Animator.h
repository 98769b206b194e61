#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Channel.h"
#include "engine/core/Component.h"

namespace engine {

// An animation state machine on a scene object: named triggers and bools choose between the
// controller's states, each of which plays a clip on the objects under this one and calls the
// operations registered for the clip's events. The AnimatorSystem plays it once a frame while
// it is active. A state entered in a frame shows its clip's start in that frame and plays on
// from the next; becoming active again starts over at the default state, keeping the
// parameters.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // The number that stands for a parameter name, the same in every run.
    static int ParameterId(std::string_view name);

    // Swaps the state machine; the new one starts at its default state in the next frame.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& GetController() const { return _controller; }

    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name);
    void SetTrigger(int parameter);
    void ResetTrigger(const std::string& name);
    void ResetTrigger(int parameter);
    void SetBool(const std::string& name, bool value);
    void SetBool(int parameter, bool value);
    bool GetBool(const std::string& name) const;
    bool GetBool(int parameter) const;

    // Calls handler whenever a clip event of this name fires, until the owner is destroyed.
    void RegisterEvent(const std::string& eventName, const Trackable& owner, std::function<void()> handler);

    // The current state's name; empty before the first state is entered.
    const std::string& CurrentState() const;
    double StateTime() const { return _player.Time(); }
    // Plays a clip that has not ended (a looping clip always) or has a move to make.
    bool IsBusy() const;

    // One frame of play; the AnimatorSystem calls it.
    void Advance(float deltaTime);

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    // The transition whose condition holds now, from the current state.
    const AnimatorTransition* ReadyTransition() const;
    // The state that follows the current one, once its clip has played through.
    const AnimatorState* EndState() const;
    void EnterDefaultState();
    void Enter(const AnimatorState& state);
    void Fire(const std::vector<ClipEvent>& events);
    void Warn(const std::string& what) const;
    void CheckParameter(int parameter, std::string_view name) const;
    void Restart();

    std::shared_ptr<const AnimatorController> _controller;
    const AnimatorState* _state = nullptr;
    bool _entryPending = false;
    unsigned _entries = 0;  // counts state entries, so events of a left state stop firing
    ClipPlayer _player;
    std::set<int> _triggers;
    std::map<int, bool> _bools;
    std::map<std::string, Channel<>> _events;
    std::set<std::string> _silentEvents;  // reported once as having no receiver
};

}  // namespace engine
