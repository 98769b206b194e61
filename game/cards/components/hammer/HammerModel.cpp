/*
 * Builds the hammer as a small object tree under a card. The root carries the animator, the clip
 * events and the particle manager; below it a swing arm holds the picture, and a separate child
 * holds the ice chips. The hit clip turns only the swing arm, found by its name, and fires the
 * events that HammerAnimationEvents passes on. The texture and the state machine are made once and
 * shared by all hammers.
 */
#include "game/cards/components/hammer/HammerModel.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Clip.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/Raster.h"
#include "engine/render/Texture.h"
#include "game/cards/components/hammer/HammerAnimationEvents.h"
#include "game/cards/components/hammer/HammerCardOpenClose.h"
#include "game/cards/components/hammer/HammerParticleManager.h"

namespace Cards::CardComponents::HammerCards {

namespace {

using engine::Raster;
using Path = engine::Raster::Path;
using Paint = engine::Raster::Paint;

// The picture is square; changing this alters the sharpness only, since the drawing is scaled to
// it.
constexpr int PicturePixels = 160;
// The arm turns about the handle's end, at the picture's lower right.
constexpr float PivotOffset = 0.4f * HammerModel::Size;

engine::Image DrawHammer() {
    engine::Image image(PicturePixels, PicturePixels);
    // At 160 pixels one grid unit covers 1.6 pixels, so the handle's end at 88 falls at pixel
    // 140.8.
    Raster raster(image, PicturePixels / 100.0f);
    // Drawn on a 100 x 100 grid: the handle runs from the lower right to the head at the upper left.
    raster.Shadow(Path::Line({88, 88}, {38, 38}, 10), {2, 3}, 3, {0, 0, 0, 90});
    raster.Fill(Path::Line({88, 88}, {38, 38}, 9), Paint::Linear({80, 80}, {0x9A, 0x62, 0x34, 255}, {40, 40}, {0x6E, 0x40, 0x1E, 255}));
    const Path head = Path::Polygon({{12, 40}, {40, 12}, {62, 34}, {34, 62}});
    raster.Shadow(head, {2, 3}, 3, {0, 0, 0, 110});
    raster.Fill(head, Paint::Linear({12, 40}, {0xC8, 0xCF, 0xD8, 255}, {62, 34}, {0x6B, 0x74, 0x80, 255}));
    raster.Fill(Path::Polygon({{12, 40}, {40, 12}, {44, 16}, {16, 44}}), Paint::Solid({255, 255, 255, 255}, 0.45f));
    return image;
}

// The static local is made on the first call, and each later hammer gets the same texture.
const engine::TexturePtr& HammerTexture() {
    static const engine::TexturePtr texture = std::make_shared<engine::Texture>(PicturePixels, PicturePixels, DrawHammer, "Hammer");
    return texture;
}

// Wind up, swing down past the rest angle onto the ice, settle back.
std::shared_ptr<const engine::AnimatorController> HammerController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        // The last argument turns looping off: the swing plays once per trigger.
        auto hit = std::make_shared<engine::Clip>("HammerHit", HammerModel::HitLength, false);
        // The arm winds up to 40 degrees at 0.22 seconds, swings to -10 at 0.35 and is back at 0
        // by 0.45, then rests until the clip ends at 0.6.
        hit->AddTrack(HammerModel::SwingName, engine::AnimatedProperty::LocalEulerZ,
                      {{0.0f, 0.0f}, {0.22f, 40.0f}, {HammerModel::ImpactTime, -10.0f}, {0.45f, 0.0f}});
        // Shares ImpactTime with the -10 degree key, so the ice breaks and the chips fly just as
        // the head is at its lowest.
        hit->AddEvent(HammerModel::ImpactTime, HammerAnimationEvents::HitEvent);
        // Placed at the clip's very end; this event is what lets the card shrink the model and
        // leave the table.
        hit->AddEvent(HammerModel::HitLength, HammerAnimationEvents::HitCompleteEvent);
        auto made = std::make_shared<engine::AnimatorController>();
        made->AddState(HammerModel::IdleState, nullptr);
        made->AddState(HammerModel::HitState, hit);
        // The trigger name comes from HammerCardOpenClose, which fires it by id, so both sides
        // have to keep using the same constant.
        made->AddTriggerTransition(HammerModel::IdleState, HammerModel::HitState, HammerCardOpenClose::HammerMoveCompleteAnimTrig);
        return made;
    }();
    return controller;
}

void AddHitParticles(engine::World& world, engine::SceneObject& model, HammerParticleManager& manager) {
    engine::SceneObject& object = world.CreateObject("HitParticles", &model);
    // The chips sit at the same depth as the swing arm, lifted off the struck card.
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, -HammerModel::Lift});
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.Duration = 0.1f;
    particles.Burst = 18;
    particles.StartLifetime = 0.5f;
    particles.StartSpeed = 4.0f;
    particles.StartSize = 0.22f;
    particles.EndSize = 0.05f;
    particles.StartColor = engine::Color::FromHtml("#E6F6FF").value_or(engine::Color::White());
    // Ends at alpha 0, so the chips fade out while they shrink from 0.22 to 0.05.
    particles.EndColor = engine::Color::FromHtml("#8CC8EE").value_or(engine::Color::White()).WithAlpha(0.0f);
    particles.Gravity = 6.0f;
    particles.SpinSpeed = 180.0f;
    manager.HammerHitParticleSystem = &particles;
}

}  // namespace

engine::SceneObject& HammerModel::Build(engine::World& world, engine::SceneObject& card) {
    engine::SceneObject& model = world.CreateObject(ObjectName, &card);
    // Added before HammerAnimationEvents, whose OnCreate looks for an animator on this same
    // object.
    model.AddComponent<engine::Animator>(HammerController());
    auto& events = model.AddComponent<HammerAnimationEvents>();
    auto& particleManager = model.AddComponent<HammerParticleManager>();
    particleManager.HammerAnimationEvents = &events;

    engine::SceneObject& swing = world.CreateObject(SwingName, &model);
    // The arm's origin is moved to the handle's end, 0.4 x 1.6 = 0.64 right and down of the
    // centre, so that turning the arm swings the head.
    swing.GetTransform().SetLocalPosition({PivotOffset, -PivotOffset, -Lift});
    engine::SceneObject& picture = world.CreateObject("Picture", &swing);
    // The opposite offset cancels the arm's: 0.64 - 0.64 = 0, so at rest the picture is centred on
    // the model and the model's position is where the picture lies.
    picture.GetTransform().SetLocalPosition({-PivotOffset, PivotOffset, 0.0f});
    auto& quad = picture.AddComponent<engine::QuadRenderer>();
    quad.Width = Size;
    quad.Height = Size;
    quad.GetMaterial().MainTexture = HammerTexture();
    quad.BackTexture = HammerTexture();

    AddHitParticles(world, model, particleManager);
    // Switched off last, once every part is in place. The strike switches the model on, and that
    // activation makes the particle manager listen for the hit.
    model.SetActive(false);
    return model;
}

}  // namespace Cards::CardComponents::HammerCards
