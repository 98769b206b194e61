/*
 * Plays a bomb's explosion when a level fails because of one. The failure event leads to a search
 * for the card whose counter stands at 0; its look and place are lent to a separate picture, and a
 * routine shakes that picture, hides it and sets off the particles. Without a driver, a bomb or a
 * picture, nothing is played.
 */
#include "game/ui/ingame/BombBlast.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QuadRenderer.h"
#include "game/cards/Card.h"
#include "game/cards/CardManager.h"
#include "game/cards/LevelManager.h"
#include "game/cards/components/bomb/BombCardCounter.h"
#include "game/core/events/CoreEvents.h"

namespace UI::InGame {

using Core::Events::CoreEvents;

void BombBlast::OnActivate() { CoreEvents::OnLevelFail.AddListener(this, &BombBlast::OnLevelFail); }

void BombBlast::OnDeactivate() { CoreEvents::OnLevelFail.RemoveListener(this, &BombBlast::OnLevelFail); }

// Goes through the cards in game and returns the first with a bomb counter at 0, or null when
// there is none. Entries that no longer lead to a card are skipped.
Cards::Card* BombBlast::SpentBomb() {
    const Cards::CardManager* cards = Cards::CardManager::Instance;
    if (!cards) return nullptr;
    for (const auto& entry : cards->CardsInGame) {
        Cards::Card* card = entry.Get();
        const auto* counter = card ? card->GetComponent<Cards::CardComponents::BombCards::BombCardCounter>() : nullptr;
        if (counter && counter->GetRemainingMoves() == 0) return card;
    }
    return nullptr;
}

void BombBlast::OnLevelFail() {
    const Cards::LevelManager* driver = GetWorld().FindObjectOfType<Cards::LevelManager>();
    // Levels also fail for other reasons, and those get no blast.
    if (!driver || driver->GetFailReason() != Cards::LevelFailReason::BombWentOff) return;
    Cards::Card* bomb = SpentBomb();
    engine::QuadRenderer* picture = BombPicture.Get();
    if (!bomb || !picture) return;
    // The picture takes on the bomb's own size and texture; if the card has no quad, it keeps
    // those it already had.
    if (const auto* face = bomb->GetComponent<engine::QuadRenderer>()) {
        picture->Width = face->Width;
        picture->Height = face->Height;
        picture->GetMaterial().MainTexture = face->GetMaterial().MainTexture;
    }
    _blast = StartRoutine(ShakeAndBurst(bomb->GetTransform().Position() + glm::vec3(0.0f, 0.0f, InFront)));
}

engine::Routine BombBlast::ShakeAndBurst(glm::vec3 at) {
    engine::SceneObject& picture = BombPicture->GetObject();
    picture.GetTransform().SetPosition(at);
    picture.SetActive(true);
    const double start = GetWorld().Time();
    // Elapsed time is measured from the start instead of counted in frames, so the shake lasts
    // equally long at any frame rate.
    for (float t = 0.0f; t < ShakeDuration; t = static_cast<float>(GetWorld().Time() - start)) {
        // The swing dies away linearly: halfway, at 0.15 s, it reaches at most 0.125 units. Half
        // of it is also applied upwards, which makes the picture shake along a slant.
        const float sway = ShakeAmplitude * (1.0f - t / ShakeDuration) * std::sin(ShakeFrequency * t);
        picture.GetTransform().SetPosition(at + glm::vec3(sway, 0.5f * sway, 0.0f));
        co_await engine::NextFrame{};
    }
    picture.SetActive(false);
    if (engine::ParticleSystem* burst = Burst.Get()) {
        burst->GetTransform().SetPosition(at);
        burst->Play();
    }
}

}  // namespace UI::InGame
