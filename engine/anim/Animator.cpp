/*
 * Runs a state machine frame by frame: Advance enters the default state, follows a ready
 * transition, moves on after a finished clip, or else plays the current clip and fires its events.
 * Setters only record triggers and bools, which take effect at a later Advance. Activation and a
 * controller swap both go through Restart, which drops the current state. Event handlers may call
 * back into the animator, so a count of entries tells Fire when the state it was firing for is
 * gone.
 */
#include "engine/anim/Animator.h"

#include <cstdint>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"

namespace engine {

// Only stores the controller; the default state becomes due when OnActivate calls Restart.
Animator::Animator(std::shared_ptr<const AnimatorController> controller) : _controller(std::move(controller)) {}

int Animator::ParameterId(std::string_view name) {
    // FNV-1a: stable across runs and builds.
    uint32_t hash = 2166136261u;
    // The bytes are read as unsigned, since a signed char above 127 would be sign-extended and
    // change the hash between platforms. The id may be negative: an empty name gives 2166136261,
    // which is returned as -2128831035.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // The controller is replaced before Restart, which looks at it to decide whether an entry is
    // due.
    _controller = std::move(controller);
    Restart();
}

void Animator::Restart() {
    // The state pointer leads into the controller's own states, so it must not outlive a swap.
    // Raising the count also stops a Fire in progress, while triggers and bools are kept.
    _state = nullptr;
    ++_entries;
    _player.Stop();
    _entryPending = _controller != nullptr;
}

void Animator::Warn(const std::string& what) const {
    Log::Warning("Animator on \"" + (IsExpired() ? std::string("a destroyed object") : GetObject().Name) + "\" " + what);
}

// Only warns: the callers store the value anyway, so a parameter can be set before the controller
// that uses it is swapped in. Without a controller there is nothing to check against.
void Animator::CheckParameter(int parameter, std::string_view name) const {
    if (!_controller || _controller->HasParameter(parameter)) return;
    std::string label = name.empty() ? "number " + std::to_string(parameter) : "\"" + std::string(name) + "\"";
    Warn("has no parameter " + label + " in its controller");
}

void Animator::SetTrigger(const std::string& name) {
    int id = ParameterId(name);
    CheckParameter(id, name);
    // Triggers form a set, so setting one twice before it is used still allows a single move.
    _triggers.insert(id);
}

void Animator::SetTrigger(int parameter) {
    CheckParameter(parameter, {});
    _triggers.insert(parameter);
}

void Animator::ResetTrigger(const std::string& name) { ResetTrigger(ParameterId(name)); }

void Animator::ResetTrigger(int parameter) { _triggers.erase(parameter); }

void Animator::SetBool(const std::string& name, bool value) {
    int id = ParameterId(name);
    CheckParameter(id, name);
    _bools[id] = value;
}

void Animator::SetBool(int parameter, bool value) {
    CheckParameter(parameter, {});
    _bools[parameter] = value;
}

bool Animator::GetBool(const std::string& name) const { return GetBool(ParameterId(name)); }

bool Animator::GetBool(int parameter) const {
    auto it = _bools.find(parameter);
    return it != _bools.end() && it->second;
}

void Animator::RegisterEvent(const std::string& eventName, const Trackable& owner, std::function<void()> handler) {
    _events[eventName].Add(&owner, Channel<>::Key{}, std::move(handler));
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return _state ? _state->Name : none;
}

bool Animator::IsBusy() const {
    // The controller is tested first because ReadyTransition and EndState use it unchecked.
    if (!_controller || !IsActiveAndEnabled()) return false;
    return _entryPending || _player.IsPlaying() || ReadyTransition() || EndState();
}

// The first match in the order the transitions were added wins, and one leading to an unknown
// state is passed over. A bool never set reads as false, so a transition waiting for false is
// ready at once.
const AnimatorTransition* Animator::ReadyTransition() const {
    if (!_state) return nullptr;
    for (const AnimatorTransition& t : _controller->Transitions()) {
        if (t.From != _state->Name || !_controller->FindState(t.To)) continue;
        bool ready = t.Condition == AnimatorTransition::Kind::Trigger ? _triggers.contains(t.Parameter)
                                                                      : GetBool(t.Parameter) == t.Value;
        if (ready) return &t;
    }
    return nullptr;
}

const AnimatorState* Animator::EndState() const {
    if (!_state || _state->NextOnEnd.empty() || !_player.HasFinishedPass()) return nullptr;
    return _controller->FindState(_state->NextOnEnd);
}

// Makes at most one state change a frame, and a transition goes before the follow-up of a finished
// clip. A frame that changes state does not spend its time on the new clip.
void Animator::Advance(float deltaTime) {
    auto keep = _controller;  // an event handler may swap the controller
    if (!keep) return;
    if (_entryPending) {
        EnterDefaultState();
        return;
    }
    if (!_state) return;
    if (const AnimatorTransition* t = ReadyTransition()) {
        // The trigger is used up before the state is entered, so one that a handler sets again
        // during entry is kept for a later frame.
        if (t->Condition == AnimatorTransition::Kind::Trigger) _triggers.erase(t->Parameter);
        Enter(*_controller->FindState(t->To));
        return;
    }
    if (const AnimatorState* next = EndState()) {
        Enter(*next);
        return;
    }
    Fire(_player.Advance(deltaTime));
}

void Animator::EnterDefaultState() {
    _entryPending = false;
    for (const std::string& name : _controller->UnknownStates()) Warn("uses state \"" + name + "\", which its controller lacks");
    if (const AnimatorState* first = _controller->FindState(_controller->DefaultState())) Enter(*first);
}

void Animator::Enter(const AnimatorState& state) {
    _state = &state;
    ++_entries;
    _player.Start(state.Motion, GetObject());
    // A step of zero poses the objects at the clip's start and collects the events at time 0.
    Fire(_player.Advance(0.0));
}

// Works on a list of its own, so a handler that stops the player does not disturb the loop. If the
// count is 5 and a handler swaps the controller, Restart makes it 6 and the remaining events are
// dropped.
void Animator::Fire(const std::vector<ClipEvent>& events) {
    unsigned entry = _entries;
    for (const ClipEvent& e : events) {
        // A handler may leave the state, switch this animator off or destroy its object.
        if (entry != _entries || !IsActiveAndEnabled()) return;
        auto it = _events.find(e.Name);
        if (it == _events.end() || it->second.ListenerCount() == 0) {
            // The insert succeeds only the first time, so a looping clip does not repeat the
            // warning on each pass.
            if (_silentEvents.insert(e.Name).second) Warn("has no receiver for clip event \"" + e.Name + "\"");
            continue;
        }
        it->second.Invoke();
    }
}

void Animator::OnActivate() {
    AnimatorSystem::Of(GetWorld()).Add(*this);
    Restart();
}

void Animator::OnDeactivate() { AnimatorSystem::Of(GetWorld()).Remove(*this); }

}  // namespace engine
