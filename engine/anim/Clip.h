#pragma once
#include <string>
#include <vector>

#include "engine/anim/ClipTrack.h"

namespace engine {

// A named moment of a clip; the animator calls the operations registered under its name.
struct ClipEvent {
    float Time;
    std::string Name;
};

// A timeline of property changes and named events, played by an animator state. Authored once
// and shared by every animator that plays it.
class Clip {
public:
    Clip(std::string name, float length, bool looping);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool IsLooping() const { return _looping; }

    Clip& AddTrack(std::string path, AnimatedProperty property, std::vector<Keyframe> keys);
    Clip& AddCustomTrack(std::string path, ClipTrack::CustomSetter setter, std::vector<Keyframe> keys);
    // An event outside the clip is moved onto its nearer end.
    Clip& AddEvent(float time, std::string name);

    const std::vector<ClipTrack>& Tracks() const { return _tracks; }
    const std::vector<ClipEvent>& Events() const { return _events; }  // in time order

private:
    Clip& Add(ClipTrack track);

    std::string _name;
    float _length;
    bool _looping;
    std::vector<ClipTrack> _tracks;
    std::vector<ClipEvent> _events;
};

}  // namespace engine
