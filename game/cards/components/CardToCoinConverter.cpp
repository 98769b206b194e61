/*
 * Turns a card into coins in two stages. ConvertToCoin starts the lift and switches on the burst
 * and the coin picture; the end of the lift runs OnCardLifted, which plays the particles,
 * announces the coin value and hides the card. The coin picture gets its texture once, at
 * creation, from the value the card has then.
 */
#include "game/cards/components/CardToCoinConverter.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QuadRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/cards/Card.h"
#include "game/core/events/CardEvents.h"

namespace Cards::CardComponents {

void CardToCoinConverter::OnCreate() {
    _myCard = GetComponent<Card>();
    engine::SceneObject* coin = ConvertedCoin.Get();
    if (coin) _childTMP = coin->GetComponentInChildren<engine::QuadRenderer>(true);
    if (!_myCard || !_childTMP || !CoinValuePicture) {
        engine::Log::Warning("A card's coin picture cannot show its coins; it turns into coins unlabelled");
        return;
    }
    _childTMP->GetMaterial().MainTexture = CoinValuePicture(_myCard->GetCardCoinValue());
}

float CardToCoinConverter::ConvertToCoin() {
    engine::Transform& transform = GetTransform();
    // The lift may outlast this component, so the callback holds a Ref and tests it instead of
    // using a bare this.
    engine::Ref<CardToCoinConverter> self(this);
    engine::Tweens::Move(transform, transform.Position() + glm::vec3(0.0f, CardLiftOffSetY, 0.0f), DestroyAnimDuration)
        .OnComplete([self] {
            if (self) self->OnCardLifted();
        });
    if (engine::SceneObject* burst = CoinExplosion.Get()) burst->SetActive(true);
    if (engine::SceneObject* coin = ConvertedCoin.Get()) coin->SetActive(true);
    const engine::ParticleSystem* particles = CoinExplosionParticleSystem.Get();
    const float lifetime = particles ? particles->StartLifetime : 0.0f;
    // With a particle lifetime of 0.5 the result is (0.5 + 0.2) / 4 = 0.175 seconds, less than the
    // lift itself; without a particle system it is 0.2 / 4 = 0.05.
    return (lifetime + DestroyAnimDuration) / CardToCoinConvertDurDiv;
}

void CardToCoinConverter::OnCardLifted() {
    if (engine::ParticleSystem* particles = CoinExplosionParticleSystem.Get()) particles->Play();
    if (!_myCard) return;
    Events::CardEvents::OnCardConvertedToCoins.Invoke(_myCard->GetCardCoinValue());
    _myCard->Hide();
}

}  // namespace Cards::CardComponents
