#pragma once
#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace Tutorials {

// The pointing finger of the lessons and the hints. It shows a drag by gliding from one point to
// another over and over, or taps towards a point from one side; at rest it waits off screen.
// The model's fingertip is at the object's origin, the finger pointing up at rest.
class TutorialFinger : public engine::Component {
public:
    enum class TutFingerPointOrientation { Below = 0, Above = 1, Right = 2, Left = 3 };

    static constexpr float ShowSpeed = 1.0f;  // seconds per movement
    static constexpr float ShowPosZ = -10.0f;  // in front of every resting card
    static constexpr float PointJumpOffSet = 1.0f;
    static constexpr float PointWithFingerBelowAngleOffSetZ = 160.0f;
    static constexpr float PointWithFingerAboveAngleOffSetZ = -20.0f;
    static constexpr float PointWithFingerRightAngleOffSetZ = -110.0f;
    static constexpr float PointWithFingerLeftAngleOffSetZ = 70.0f;

    // Glides from the start to the end point, again and again from the start.
    void ShowWithFinger(const glm::vec3& startPos, const glm::vec3& endPos);
    // Taps towards the point from offSet away on the orientation's side, turned to face it.
    void PointWithFinger(const glm::vec3& point, float offSet, TutFingerPointOrientation orientation);
    // Stops both movements where they are and sends the finger back to its resting place.
    void Kill();
    // Stops the movement but keeps showing it, still: on the card a drag starts from, or touching
    // the point it taps. Nothing moves, so a window left alone can rest.
    void Hold();
    // The points it shows have moved (the table was laid out anew): the movement it is showing
    // starts again between the points where they lie now.
    void FollowMovedPoints(const std::function<glm::vec3(const glm::vec3&)>& movedPoint);
    bool IsShowing() const { return _isHeld || _showWithFingerInstance.IsActive() || _pointWithFingerInstance.IsActive(); }

protected:
    // Remembers the resting place.
    void OnCreate() override;

private:
    // What it is showing, to show it again elsewhere.
    struct Gesture {
        bool IsPointing = false;
        glm::vec3 From{0.0f};  // the point pointed at, when pointing
        glm::vec3 To{0.0f};
        float OffSet = 0.0f;
        TutFingerPointOrientation Orientation = TutFingerPointOrientation::Below;
    };

    glm::vec3 _killPos{0.0f};
    Gesture _gesture;
    glm::vec3 _holdPos{0.0f};
    bool _isHeld = false;
    glm::quat _killRot{1.0f, 0.0f, 0.0f, 0.0f};
    engine::TweenHandle _showWithFingerInstance;
    engine::TweenHandle _pointWithFingerInstance;
};

}  // namespace Tutorials
