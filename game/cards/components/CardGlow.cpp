/*
 * Shows and hides the glow object behind a flag, so a repeated call changes nothing and a missing
 * object is simply passed over.
 */
#include "game/cards/components/CardGlow.h"

#include "engine/core/SceneObject.h"

namespace Cards::CardComponents {

void CardGlow::GlowYellow() {
    if (_isGlowing) return;
    _isGlowing = true;
    if (engine::SceneObject* glow = GlowEffect.Get()) glow->SetActive(true);
}

void CardGlow::StopGlow() {
    if (!_isGlowing) return;
    _isGlowing = false;
    if (engine::SceneObject* glow = GlowEffect.Get()) glow->SetActive(false);
}

}  // namespace Cards::CardComponents
