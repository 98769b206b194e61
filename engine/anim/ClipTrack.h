#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class SceneObject;

// What a track drives on its object. LocalScale sets all three axes; Active switches the
// object on at values of one half and above; Custom calls the track's own setter (a renderer's
// alpha, a material float ...).
enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    LocalScale,
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ,
    Active,
    Custom,
};

struct Keyframe {
    float Time;
    float Value;
};

// A keyframed float curve bound to one property of the object at Path under the animator: ""
// is the animator's own object, "Model/Head" a grandchild found by names.
class ClipTrack {
public:
    using CustomSetter = std::function<void(SceneObject& target, float value)>;

    ClipTrack(std::string path, AnimatedProperty property, std::vector<Keyframe> keys);
    ClipTrack(std::string path, CustomSetter setter, std::vector<Keyframe> keys);

    const std::string& Path() const { return _path; }
    AnimatedProperty Property() const { return _property; }
    const CustomSetter& Setter() const { return _setter; }
    bool IsEmpty() const { return _keys.empty(); }

    // Linear between keys; the first value before the first key, the last after the last.
    float Evaluate(float time) const;
    bool DrivesEulerAngles() const;
    // Sets the property; an Euler track writes its angle into eulerAngles instead, which the
    // player keeps per object and sets as one rotation.
    void Apply(SceneObject& target, float value, glm::vec3& eulerAngles) const;

private:
    std::string _path;
    AnimatedProperty _property;
    CustomSetter _setter;
    std::vector<Keyframe> _keys;  // in time order
};

}  // namespace engine
