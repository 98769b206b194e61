/*
 * Holds a state machine as lists of states and transitions that refer to each other by name. Names
 * are looked up when needed and not when added, so a transition may be declared before its states;
 * UnknownStates then reports names that match none.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"

namespace engine {

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const Clip> motion, std::string nextOnEnd) {
    // A default chosen earlier through SetDefaultState is kept. The name is copied here because it
    // is moved away below.
    if (_states.empty() && _defaultState.empty()) _defaultState = name;
    // Looked up before the new state is stored, or it would find itself. A second state of the
    // same name is stored too, but FindState returns the first.
    if (FindState(name)) Log::Warning("Animator controller has two states named \"" + name + "\"; the first is used");
    _states.push_back(std::make_unique<AnimatorState>(AnimatorState{std::move(name), std::move(motion), std::move(nextOnEnd)}));
    return *_states.back();
}

void AnimatorController::AddTriggerTransition(std::string from, std::string to, const std::string& trigger) {
    _transitions.push_back({std::move(from), std::move(to), AnimatorTransition::Kind::Trigger, Animator::ParameterId(trigger)});
}

void AnimatorController::AddBoolTransition(std::string from, std::string to, const std::string& parameter, bool value) {
    _transitions.push_back(
        {std::move(from), std::move(to), AnimatorTransition::Kind::Bool, Animator::ParameterId(parameter), value});
}

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (const auto& s : _states)
        if (s->Name == name) return s.get();
    return nullptr;
}

// Parameters have no list of their own: one exists when some transition tests it.
bool AnimatorController::HasParameter(int parameter) const {
    return std::any_of(_transitions.begin(), _transitions.end(),
                       [parameter](const AnimatorTransition& t) { return t.Parameter == parameter; });
}

// Lists each missing name once. The default is checked even if empty, so a controller with no
// states and no default reports an empty name.
std::vector<std::string> AnimatorController::UnknownStates() const {
    std::vector<std::string> unknown;
    auto check = [&](const std::string& name) {
        if (!FindState(name) && std::find(unknown.begin(), unknown.end(), name) == unknown.end()) unknown.push_back(name);
    };
    check(_defaultState);
    for (const auto& t : _transitions) {
        check(t.From);
        check(t.To);
    }
    for (const auto& s : _states)
        if (!s->NextOnEnd.empty()) check(s->NextOnEnd);
    return unknown;
}

}  // namespace engine
