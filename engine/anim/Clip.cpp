/*
 * Builds a clip and repairs bad input with a warning, so that ClipPlayer can rely on a length that
 * is not negative, loops that have a length, tracks that have keys and events sorted by time. The
 * adding methods return the clip for chaining, also when they ignore their input.
 */
#include "engine/anim/Clip.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

Clip::Clip(std::string name, float length, bool looping) : _name(std::move(name)), _length(length), _looping(looping) {
    // Written as a negation so that NaN, which fails every comparison, is caught along with
    // negative lengths.
    if (!(_length >= 0.0f)) {
        Log::Warning("Clip \"" + _name + "\" cannot last " + std::to_string(length) + " seconds; it lasts none");
        _length = 0.0f;
    }
    // The player divides by the length when a clip loops, so a loop of zero length is turned off.
    if (_looping && _length == 0.0f) {
        Log::Warning("Clip \"" + _name + "\" has no length to loop; it plays once");
        _looping = false;
    }
}

Clip& Clip::Add(ClipTrack track) {
    if (track.IsEmpty()) {
        Log::Warning("Clip \"" + _name + "\" got a track without keys for \"" + track.Path() + "\"; ignored");
        return *this;
    }
    _tracks.push_back(std::move(track));
    return *this;
}

Clip& Clip::AddTrack(std::string path, AnimatedProperty property, std::vector<Keyframe> keys) {
    if (property == AnimatedProperty::Custom) {
        Log::Warning("Clip \"" + _name + "\" got a custom track without a setter; ignored");
        return *this;
    }
    return Add(ClipTrack(std::move(path), property, std::move(keys)));
}

Clip& Clip::AddCustomTrack(std::string path, ClipTrack::CustomSetter setter, std::vector<Keyframe> keys) {
    if (!setter) {
        Log::Warning("Clip \"" + _name + "\" got a custom track without a setter; ignored");
        return *this;
    }
    return Add(ClipTrack(std::move(path), std::move(setter), std::move(keys)));
}

Clip& Clip::AddEvent(float time, std::string name) {
    // In a clip of 2 seconds an event at 3 moves to 2. NaN is handled apart because clamp would
    // pass it through.
    float at = std::isnan(time) ? 0.0f : std::clamp(time, 0.0f, _length);
    if (at != time) Log::Warning("Event \"" + name + "\" lies outside clip \"" + _name + "\"; it fires at " + std::to_string(at));
    // Finds the place after events of the same time, so those fire in the order they were added.
    auto pos = std::upper_bound(_events.begin(), _events.end(), at, [](float t, const ClipEvent& e) { return t < e.Time; });
    _events.insert(pos, ClipEvent{at, std::move(name)});
    return *this;
}

}  // namespace engine
