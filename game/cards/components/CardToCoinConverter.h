#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "game/cards/components/interfaces/ICardToCoinConverter.h"

namespace engine {
class ParticleSystem;
class QuadRenderer;
class SceneObject;
}  // namespace engine
namespace Cards {
class Card;
}

namespace Cards::CardComponents {

// A closed deck card left over at the end of a won level turns into coins: it lifts, bursts
// into a shower of coins and leaves its coin picture behind, and its coins go to the player.
class CardToCoinConverter : public engine::Component, public Interfaces::ICardToCoinConverter {
public:
    static constexpr float DestroyAnimDuration = 0.2f;
    static constexpr float CardToCoinConvertDurDiv = 4.0f;
    static constexpr float CardLiftOffSetY = 2.0f;

    // --- set on the card template
    engine::Ref<engine::SceneObject> CoinExplosion;
    engine::Ref<engine::ParticleSystem> CoinExplosionParticleSystem;
    engine::Ref<engine::SceneObject> ConvertedCoin;  // the coin picture, showing the card's coins
    // Draws the coin picture for a number of coins.
    std::function<engine::TexturePtr(int coins)> CoinValuePicture;

    // Starts the lift; the next card may start after the returned seconds, so bursts overlap.
    float ConvertToCoin() override;

protected:
    // Takes the card and writes its coins on the coin picture.
    void OnCreate() override;

private:
    // The burst, the coins for the player, and the card gives way to its coin.
    void OnCardLifted();

    engine::Ref<engine::QuadRenderer> _childTMP;
    Card* _myCard = nullptr;
};

}  // namespace Cards::CardComponents
