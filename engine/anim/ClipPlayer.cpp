/*
 * Plays one clip on the objects under a root. Start resolves the track paths to objects once; each
 * Advance then moves the time, collects the events passed and poses the objects, and returns the
 * events for the caller to fire. Targets are held by references that are checked at each pose, so
 * an object destroyed during play is skipped.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr double MaxReplayedPasses = 100.0;

// Walks one child per path part: for "a/b" it looks up "a", then "b" under it. An empty path gives
// the root itself, and a part not found ends the walk with null.
SceneObject* FindByPath(SceneObject& root, const std::string& path) {
    Transform* at = &root.GetTransform();
    size_t begin = 0;
    while (at && begin < path.size()) {
        size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        at = at->FindChild(path.substr(begin, end - begin));
        begin = end + 1;
    }
    return at ? &at->GetObject() : nullptr;
}

}  // namespace

void ClipPlayer::Start(std::shared_ptr<const Clip> clip, SceneObject& root) {
    Stop();
    // The clip is held for as long as it plays, because the bindings point at its tracks.
    _clip = std::move(clip);
    _ended = !_clip;
    if (_clip) Bind(root);
}

void ClipPlayer::Stop() {
    _clip.reset();
    _bindings.clear();
    _angles.clear();
    _time = 0.0;
    _nextEvent = 0;
    _finishedPass = false;
    _ended = true;
}

void ClipPlayer::Bind(SceneObject& root) {
    for (const ClipTrack& track : _clip->Tracks()) {
        SceneObject* target = FindByPath(root, track.Path());
        if (!target) {
            Log::Warning("Clip \"" + _clip->Name() + "\" animates \"" + track.Path() + "\", which \"" + root.Name +
                         "\" does not have");
            continue;
        }
        // An index and not a pointer, since the list of angles may still grow while tracks are
        // bound. Tracks that drive no angles leave it at 0 and do not use it.
        size_t angles = 0;
        if (track.DrivesEulerAngles()) {
            // Angles read back from a rotation may come out in another form; keep the ones set.
            angles = _angles.size();
            for (size_t i = 0; i < _angles.size(); ++i)
                if (_angles[i].Target.Get() == target) angles = i;
            // Tracks turning the same object share one entry. It starts from the object's present
            // angles, so an axis that no track writes keeps its value.
            if (angles == _angles.size()) _angles.push_back({Ref<SceneObject>(target), target->GetTransform().LocalEulerAngles()});
        }
        _bindings.push_back({&track, Ref<SceneObject>(target), angles});
    }
}

std::vector<ClipEvent> ClipPlayer::Advance(double deltaTime) {
    std::vector<ClipEvent> reached;
    if (!IsPlaying()) return reached;
    double length = _clip->Length();
    _time += deltaTime;
    if (_clip->IsLooping() && _time >= length) {
        // With a length of 1 and a time that goes from 0.5 to 3.5, whole is 3: the rest of the
        // first pass is collected, two full passes are replayed, and the time wraps to 0.5.
        double whole = std::floor(_time / length);
        Collect(reached, length);  // the rest of this pass
        // Whole passes inside one frame replay their events, up to a bound against a stalled clock.
        double replays = std::min(whole - 1.0, MaxReplayedPasses);
        for (double i = 0.0; i < replays; ++i) {
            _nextEvent = 0;
            Collect(reached, length);
        }
        _nextEvent = 0;
        _time = std::fmod(_time, length);
        _finishedPass = true;
    } else if (!_clip->IsLooping() && _time >= length) {
        // Stopping exactly at the end lets events placed there fire and leaves the objects in the
        // final pose.
        _time = length;
        _ended = true;
    }
    // After a wrap the time is below the length, so an event at the very end is not collected
    // twice.
    Collect(reached, _time);
    Pose();
    return reached;
}

// The position in the event list is kept between calls, so an event is collected once per pass;
// this relies on the clip's time order. An event at exactly upTo is included.
void ClipPlayer::Collect(std::vector<ClipEvent>& reached, double upTo) {
    const auto& events = _clip->Events();
    while (_nextEvent < events.size() && events[_nextEvent].Time <= upTo) reached.push_back(events[_nextEvent++]);
}

void ClipPlayer::Pose() {
    float time = static_cast<float>(_time);
    for (const Binding& b : _bindings)
        if (SceneObject* target = b.Target.Get()) {
            // Tracks without angles still need something to pass to Apply, and this value is
            // thrown away.
            glm::vec3 unused{};
            glm::vec3& angles = b.Track->DrivesEulerAngles() ? _angles[b.Angles].Degrees : unused;
            b.Track->Apply(*target, b.Track->Evaluate(time), angles);
        }
    // Rotations are written after all tracks have run, so the axes driven by separate tracks reach
    // the object together.
    for (const KeptAngles& a : _angles)
        if (SceneObject* target = a.Target.Get()) target->GetTransform().SetLocalEulerAngles(a.Degrees);
}

}  // namespace engine
