/*
 * On creation, sends its object to the display's target point while shrinking it to nothing, then
 * destroys it; without a display it is destroyed at once.
 */
#include "game/animations/CardPointParticles.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/ui/ingame/Streak2048UIManager.h"

namespace Animations::Cards {

void CardPointParticles::OnCreate() {
    UI::InGame::Streak2048UIManager* display = UI::InGame::Streak2048UIManager::Instance;
    if (!display) {
        GetWorld().Destroy(GetObject());
        return;
    }
    engine::Transform& transform = GetTransform();
    // The completion callback runs later, so it holds a Ref and checks it in case the object is
    // already gone.
    engine::Ref<engine::SceneObject> self(&GetObject());
    engine::Sequence& flight = engine::Tweens::NewSequence();
    flight.Append(engine::Tweens::Move(transform, display->PointParticlesMovePos, MoveDuration));
    flight.Insert(0.0f, engine::Tweens::Scale(transform, glm::vec3(0.0f), MoveDuration));
    flight.OnComplete([self] {
        if (self) self->GetWorld().Destroy(*self.Get());
    });
}

}  // namespace Animations::Cards
