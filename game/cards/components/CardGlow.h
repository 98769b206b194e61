#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/cards/components/interfaces/ICardGlow.h"

namespace engine {
class SceneObject;
}

namespace Cards::CardComponents {

// The yellow glow around a card: an object of the template shown and hidden.
class CardGlow : public engine::Component, public Interfaces::ICardGlow {
public:
    engine::Ref<engine::SceneObject> GlowEffect;  // set in the template

    void GlowYellow() override;
    void StopGlow() override;

protected:
    // A card that leaves play never keeps its glow.
    void OnDeactivate() override { StopGlow(); }

private:
    bool _isGlowing = false;
};

}  // namespace Cards::CardComponents
