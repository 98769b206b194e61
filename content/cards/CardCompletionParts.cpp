/*
 * Equips a card with the objects and animation it needs when it leaves play. AddTo puts an
 * animator on the card, names the particle template for its CardComplete, and hangs a coin burst
 * and a coin picture under it for the converter. The animator's controller is shared by the cards,
 * while the burst and the coin are made anew for each one and start inactive.
 */
#include "content/cards/CardCompletionParts.h"

#include <memory>

#include "content/scenes/InGameScreenArt.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Clip.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QuadRenderer.h"
#include "game/animations/CardPointParticles.h"
#include "game/cards/components/CardComplete.h"
#include "game/cards/components/CardToCoinConverter.h"

namespace content {

namespace {

using Cards::CardComponents::CardComplete;

// Pops up, then burns away while it shrinks.
std::shared_ptr<const engine::AnimatorController> CompleteController() {
    // Built on the first call and then shared, so a change to the clip reaches every card that
    // uses it.
    static std::shared_ptr<const engine::AnimatorController> controller = [] {
        const float end = CardCompletionParts::CompleteLength;
        const float particles = CardCompletionParts::PointParticlesAt;
        auto clip = std::make_shared<engine::Clip>(CardCompletionParts::CompleteState, end, false);
        // The card swells to 1.18 at 0.12 seconds, is still at 1.1 when the particles leave, and
        // ends at a quarter of its size.
        clip->AddTrack("", engine::AnimatedProperty::LocalScale, {{0.0f, 1.0f}, {0.12f, 1.18f}, {particles, 1.1f}, {end, 0.25f}});
        clip->AddCustomTrack(
            "",
            [](engine::SceneObject& card, float amount) {
                // The amount stays at 1 until the particles leave at 0.35 seconds, then runs down
                // to 0 over the remaining 0.55. A card without a quad renderer skips this and only
                // scales.
                if (auto* face = card.GetComponent<engine::QuadRenderer>())
                    face->GetMaterial().SetFloat(engine::Material::DissolveAmount, amount);
            },
            {{0.0f, 1.0f}, {particles, 1.0f}, {end, 0.0f}});
        // Both events share their times with the tracks above, so the particles leave as the
        // burning starts and completion is reported on the last key.
        clip->AddEvent(particles, CardComplete::MovePointParticlesEvent);
        clip->AddEvent(end, CardComplete::CompleteAnimCompleteEvent);
        auto made = std::make_shared<engine::AnimatorController>();
        // Idle has no clip, so the card stays as it is until the bool parameter turns true.
        made->AddState(CardCompletionParts::IdleState, nullptr);
        made->AddState(CardCompletionParts::CompleteState, clip);
        made->AddBoolTransition(CardCompletionParts::IdleState, CardCompletionParts::CompleteState, CardComplete::CompleteParameter,
                                true);
        return made;
    }();
    return controller;
}

// Golden sparks trailing behind as they fly to the 2048 row.
engine::SceneObject& BuildPointParticles(engine::World& world) {
    engine::SceneObject& object = world.CreateObject("PointParticles");
    auto& sparks = object.AddComponent<engine::ParticleSystem>();
    sparks.PlayOnAwake = true;
    sparks.Looping = true;
    sparks.Burst = 12;
    // With a lifetime of 0.35 seconds, about 24 sparks of the steady stream are alive at a time,
    // besides the opening burst.
    sparks.EmissionRate = 70.0f;
    sparks.StartLifetime = 0.35f;
    sparks.StartSpeed = 1.2f;
    sparks.StartSize = 0.35f;
    sparks.EndSize = 0.05f;
    sparks.StartColor = {1.0f, 0.9f, 0.45f, 1.0f};
    sparks.EndColor = {1.0f, 0.6f, 0.15f, 0.0f};
    object.AddComponent<Animations::Cards::CardPointParticles>();
    return object;
}

}  // namespace

void CardCompletionParts::AddTo(engine::World& world, engine::SceneObject& card) {
    // The static initialiser runs once per process, so the template is registered with the first
    // card and not again for later ones.
    static const bool registered = [] {
        engine::TemplateRegistry::Register(PointParticles, BuildPointParticles);
        return true;
    }();
    (void)registered;

    card.AddComponent<engine::Animator>(CompleteController());
    // The template is passed by its registry name, so it has to be registered under the same name
    // as above.
    if (auto* complete = card.GetComponent<CardComplete>()) complete->PointsParticlePrefab = PointParticles;

    auto& converter = card.AddComponent<Cards::CardComponents::CardToCoinConverter>();
    converter.CoinValuePicture = InGameScreenArt::CoinWithValue;

    engine::SceneObject& burst = world.CreateObject("CoinExplosion", &card);
    auto& coins = burst.AddComponent<engine::ParticleSystem>();
    coins.Burst = 18;
    coins.Duration = 0.1f;
    coins.StartLifetime = 1.0f;
    coins.StartSpeed = 7.0f;
    coins.SpeedVariation = 0.4f;
    coins.Gravity = 14.0f;
    coins.StartSize = 1.1f;
    coins.EndSize = 0.8f;
    // Alpha falls to zero, so the coins fade out over their life instead of vanishing at once.
    coins.EndColor = engine::Color::White().WithAlpha(0.0f);
    coins.SpreadAngle = 150.0f;
    coins.SpinSpeed = 360.0f;
    coins.Sprite = InGameScreenArt::Coin();
    // Switched off so that a card in normal play shows no burst; the converter gets both the
    // object and its particle system.
    burst.SetActive(false);
    converter.CoinExplosion = &burst;
    converter.CoinExplosionParticleSystem = &coins;

    // A leftover card is face down: the coin is turned to face the viewer from the card's back.
    engine::SceneObject& coin = world.CreateObject("ConvertedCoin", &card);
    // The small offset keeps the coin out of the card's own plane, where the two pictures would
    // fight for the same depth.
    coin.GetTransform().SetLocalPosition({0.0f, 0.0f, CardCompletionParts::CoinDepth});
    coin.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto& picture = coin.AddComponent<engine::QuadRenderer>();
    picture.Width = CoinSize;
    picture.Height = CoinSize;
    coin.SetActive(false);
    converter.ConvertedCoin = &coin;
}

}  // namespace content
