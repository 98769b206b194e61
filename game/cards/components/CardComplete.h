#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/cards/components/interfaces/ICardComplete.h"

namespace engine {
class Transform;
}
namespace Cards {
class Card;
}
namespace Cards::CardComponents::Interfaces {
class ICardInputSensor;
}

namespace Cards::CardComponents {

// A card that has reached 2048 leaves play: it is out of every registry at once, can no longer
// be picked, and sinks behind the other cards while its "CardComplete" animation plays. The
// animation sends point particles to the 2048 row and destroys the card at its end.
class CardComplete : public engine::Component, public Interfaces::ICardComplete {
public:
    static constexpr const char* UntaggedTag = "Untagged";
    static constexpr const char* CompleteParameter = "CardComplete";
    static inline const int Complete = engine::Animator::ParameterId(CompleteParameter);
    // The two moments of the animation.
    static constexpr const char* MovePointParticlesEvent = "AEMovePointParticles";
    static constexpr const char* CompleteAnimCompleteEvent = "AECardCompleteAnimComplete";
    static constexpr float SinkDepth = 2.0f;  // away from the viewer
    static constexpr float SinkDuration = 1.0f;

    std::string PointsParticlePrefab;  // template of the point particles, set on the card template

    void CompleteThisCard() override;
    // Makes the point particles where the card is now.
    void AEMovePointParticles();
    void AECardCompleteAnimComplete();

protected:
    // Takes the card, its input sensor, its animator and its transform, and answers the
    // animation's two events.
    void OnCreate() override;

private:
    Card* _myCard = nullptr;
    Interfaces::ICardInputSensor* _myCardInputSensor = nullptr;
    engine::Ref<engine::Animator> _myAnimator;
    engine::Transform* _myTransform = nullptr;
};

}  // namespace Cards::CardComponents
