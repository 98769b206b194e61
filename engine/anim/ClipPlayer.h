#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Clip.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

// Plays one clip on the objects under a root: keeps its time, poses the bound objects and
// reports each event once per pass, also when one frame covers its time or several passes.
class ClipPlayer {
public:
    // Binds the clip's tracks to the objects under root and rewinds to time 0; a null clip plays
    // nothing and has ended at once.
    void Start(std::shared_ptr<const Clip> clip, SceneObject& root);
    void Stop();

    // Plays on by the time; the events reached, in order. Advance(0) right after Start poses the
    // start and reports the events at time 0.
    std::vector<ClipEvent> Advance(double deltaTime);

    // Looping, or not yet at its end.
    bool IsPlaying() const { return _clip && !_ended; }
    // A one-shot clip at its end, a looping one after its first pass.
    bool HasFinishedPass() const { return !_clip || _ended || _finishedPass; }
    double Time() const { return _time; }

private:
    struct Binding {
        const ClipTrack* Track;
        Ref<SceneObject> Target;
        size_t Angles;  // index into _angles for Euler tracks
    };
    struct KeptAngles {
        Ref<SceneObject> Target;
        glm::vec3 Degrees;
    };

    void Bind(SceneObject& root);
    void Collect(std::vector<ClipEvent>& reached, double upTo);
    void Pose();

    std::shared_ptr<const Clip> _clip;
    std::vector<Binding> _bindings;
    std::vector<KeptAngles> _angles;
    double _time = 0.0;
    size_t _nextEvent = 0;
    bool _finishedPass = false;
    bool _ended = false;
};

}  // namespace engine
