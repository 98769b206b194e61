#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Clip.h"

namespace engine {

// One state of an animation state machine: the clip it plays and, optionally, the state that
// follows when the clip has played through (a looping clip: after its first pass).
struct AnimatorState {
    std::string Name;
    std::shared_ptr<const Clip> Motion;  // may be null: nothing plays
    std::string NextOnEnd;               // empty: stay
};

// A move from one state to another when a trigger is set (the move uses it up) or when a bool
// has the given value.
struct AnimatorTransition {
    enum class Kind { Trigger, Bool };
    std::string From;
    std::string To;
    Kind Condition;
    int Parameter;  // Animator::ParameterId of its name
    bool Value = true;
};

// The states and transitions of an animation state machine: an authored value, shared by every
// animator that uses it and swappable on an animator at run time.
class AnimatorController {
public:
    // The first state added is the default one.
    AnimatorState& AddState(std::string name, std::shared_ptr<const Clip> motion, std::string nextOnEnd = "");
    void AddTriggerTransition(std::string from, std::string to, const std::string& trigger);
    void AddBoolTransition(std::string from, std::string to, const std::string& parameter, bool value);
    void SetDefaultState(std::string name) { _defaultState = std::move(name); }

    const std::string& DefaultState() const { return _defaultState; }
    const AnimatorState* FindState(const std::string& name) const;
    const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
    bool HasParameter(int parameter) const;
    // Names that transitions, follow-ups or the default name but no state has.
    std::vector<std::string> UnknownStates() const;

private:
    std::vector<std::unique_ptr<AnimatorState>> _states;  // stable addresses for the animators
    std::vector<AnimatorTransition> _transitions;
    std::string _defaultState;
};

}  // namespace engine
