/*
 * Builds the six kinds of card as scene objects and registers each builder under its template
 * name. A builder creates the object, lets AddCardBody put on what the kinds share, then adds the
 * behaviour components of its own kind. Components go on in a deliberate order, and two kinds put
 * one on before the body. The builders hold references and pointers to components while adding
 * more, so a component must not move once it is made. Pictures come from the face set that is
 * active when a card is built, not when its template is registered.
 */
#include "content/cards/CardTemplates.h"

#include <functional>
#include <string>

#include "content/cards/ActiveFaceSet.h"
#include "content/cards/CardCompletionParts.h"
#include "content/cards/CounterCardFace.h"
#include "content/faces/CardFaceSet.h"
#include "content/faces/FaceLayout.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/QuadRenderer.h"
#include "game/cards/Card.h"
#include "game/cards/components/CardComplete.h"
#include "game/cards/components/CardCreator.h"
#include "game/cards/components/CardDropper.h"
#include "game/cards/components/CardEditorCardFinder.h"
#include "game/cards/components/CardGlow.h"
#include "game/cards/components/CardInputSensor.h"
#include "game/cards/components/CardLoader.h"
#include "game/cards/components/CardOpenClose.h"
#include "game/cards/components/CardReturner.h"
#include "game/cards/components/ascending_descending/AscendingCardCounter.h"
#include "game/cards/components/ascending_descending/AscendingCardLoader.h"
#include "game/cards/components/ascending_descending/DescendingCardCounter.h"
#include "game/cards/components/ascending_descending/DescendingCardLoader.h"
#include "game/cards/components/bomb/BombCardCounter.h"
#include "game/cards/components/bomb/BombCardInputSensor.h"
#include "game/cards/components/bomb/BombCardLoader.h"
#include "game/cards/components/bomb/BombCardOpenClose.h"
#include "game/cards/components/bomb/BombCounterLabel.h"
#include "game/cards/components/hammer/HammerCardInputSensor.h"
#include "game/cards/components/hammer/HammerCardOpenClose.h"
#include "game/cards/components/hammer/HammerModel.h"
#include "game/cards/components/wildcards/WildCardCreator.h"
#include "game/cards/components/wildcards/WildCardDropper.h"
#include "game/cards/components/wildcards/WildCardInputSensor.h"
#include "game/cards/components/wildcards/WildCardOpenClose.h"
#include "game/cards/components/wildcards/WildCardReturner.h"
#include "game/core/events/CardInternalEvents.h"

namespace content {

namespace {

using namespace Cards::CardComponents;
using engine::SceneObject;

// A flat picture on the card, `depth` in front of its face (negative: behind it).
engine::QuadRenderer& AddOverlay(engine::World& world, SceneObject& card, const char* name, float width, float height,
                                 float depth, const engine::TexturePtr& texture) {
    SceneObject& overlay = world.CreateObject(name, &card);
    // In front means towards negative z, so the sign is turned here: the ice passes 0.01 and 0.02
    // and lands at z -0.01 and -0.02, while the glow passes -0.01 and lands at +0.01.
    overlay.GetTransform().SetLocalPosition({0.0f, 0.0f, -depth});
    auto& quad = overlay.AddComponent<engine::QuadRenderer>();
    quad.Width = width;
    quad.Height = height;
    quad.GetMaterial().MainTexture = texture;
    // Both sides carry the same picture, so the overlay looks the same when the card is seen from
    // behind.
    quad.BackTexture = texture;
    return quad;
}

// What every card object has: face and back, collider, its own notices, the Card with its ice
// and glow, and the plain behaviour of the slots its kind does not replace.
Cards::Card& AddCardBody(engine::World& world, SceneObject& object) {
    // The set is fetched once per card, so the back, the default face, the ice and the glow of one
    // card share one style.
    const CardFaceSet& faces = ActiveFaceSet();
    object.Tag = Cards::Card::CardTag;
    auto& face = object.AddComponent<engine::QuadRenderer>();
    face.Width = CardTemplates::Width;
    face.Height = CardTemplates::Height;
    face.BackTexture = faces.CardBack();
    // The box is centred on the object and takes its width and height from the face quad, so what
    // can be hit matches what is seen; change the two together.
    object.AddComponent<engine::BoxCollider>(glm::vec3(0.0f),
                                             glm::vec3(CardTemplates::Width, CardTemplates::Height, CardTemplates::Thickness));
    object.AddComponent<Cards::Events::CardInternalEvents>();
    auto& card = object.AddComponent<Cards::Card>();
    card.CardCoinValue = CardTemplates::CoinValue;
    // Entry 0 lies below the numbered types, which start at 1. The default texture and the default
    // material must show the same picture, so the second is set from the first.
    card.DefaultTexture = faces.Face(0).Texture;
    card.DefaultMaterial.MainTexture = card.DefaultTexture;

    const float step = CardTemplates::OverlayStep;
    // The two ice pictures need different depths, one step and two steps, or they would share a
    // plane and flicker against each other.
    SceneObject& iceBelow =
        AddOverlay(world, object, "IceBelow", CardTemplates::Width, CardTemplates::Height, step, faces.IceBelow()).GetObject();
    SceneObject& iceAbove =
        AddOverlay(world, object, "IceAbove", CardTemplates::Width, CardTemplates::Height, 2 * step, faces.IceAbove()).GetObject();
    // A new card shows no ice. The objects exist from the start and the Card keeps pointers to
    // them, so showing ice is a matter of switching them on.
    iceBelow.SetActive(false);
    iceAbove.SetActive(false);
    card.IceBelow = &iceBelow;
    card.IceAbove = &iceAbove;
    // The glow is measured in face layout units and the quad in world units. The cast comes before
    // the division so that no fraction is lost to whole-number arithmetic.
    const float glowWidth = static_cast<float>(FaceLayout::GlowWidth) / FaceLayout::UnitsPerWorldUnit;
    const float glowHeight = static_cast<float>(FaceLayout::GlowHeight) / FaceLayout::UnitsPerWorldUnit;
    // The negative depth puts the glow behind the card, whose face hides it where the two overlap.
    SceneObject& glow = AddOverlay(world, object, CardTemplates::GlowName, glowWidth, glowHeight, -step, faces.Glow()).GetObject();
    glow.SetActive(false);
    object.AddComponent<CardGlow>().GlowEffect = &glow;

    object.AddComponent<CardEditorCardFinder>();
    object.AddComponent<CardComplete>();
    CardCompletionParts::AddTo(world, object);
    return card;
}

// The slots of every kind but the wild card; the loader, the open-close and the input sensor are
// the kind's own.
template <class Loader, class OpenClose, class InputSensor>
void AddNumberedBehaviour(SceneObject& object) {
    // The three template arguments are fixed when the code is compiled, so a kind names its own
    // classes and inherits the ordinary creator, returner and dropper. The slots go on in the
    // order the wild card also uses: creator, loader, open-close, returner, input sensor, dropper.
    object.AddComponent<CardCreator>();
    object.AddComponent<Loader>();
    object.AddComponent<OpenClose>();
    object.AddComponent<CardReturner>();
    object.AddComponent<InputSensor>();
    object.AddComponent<CardDropper>();
}

// The plain card takes the ordinary class in all three open slots.
SceneObject& BuildCard(engine::World& world) {
    SceneObject& object = world.CreateObject("Card");
    AddCardBody(world, object);
    AddNumberedBehaviour<CardLoader, CardOpenClose, CardInputSensor>(object);
    return object;
}

// The wild card has its own creator, returner and dropper as well, which AddNumberedBehaviour
// would fix to the ordinary ones, so its slots are listed by hand. Only its loader is the ordinary
// one.
SceneObject& BuildWildCard(engine::World& world) {
    SceneObject& object = world.CreateObject("WildCard");
    AddCardBody(world, object);
    object.AddComponent<WildCards::WildCardCreator>();
    object.AddComponent<CardLoader>();
    object.AddComponent<WildCards::WildCardOpenClose>();
    object.AddComponent<WildCards::WildCardReturner>();
    object.AddComponent<WildCards::WildCardInputSensor>();
    object.AddComponent<WildCards::WildCardDropper>();
    return object;
}

SceneObject& BuildHammerCard(engine::World& world) {
    SceneObject& object = world.CreateObject("HammerCard");
    AddCardBody(world, object);
    AddNumberedBehaviour<CardLoader, HammerCards::HammerCardOpenClose, HammerCards::HammerCardInputSensor>(object);
    // This must follow AddNumberedBehaviour, which puts the open-close component on the card;
    // before that the lookup would have nothing to find.
    object.GetComponent<HammerCards::HammerCardOpenClose>()->Hammer = &HammerCards::HammerModel::Build(world, object);
    return object;
}

SceneObject& BuildBombCard(engine::World& world) {
    SceneObject& object = world.CreateObject("BombCard");
    // The counter hears a card leave the table before the Card does: when that card uncovers the
    // bomb, the move still counts against it before the bomb is gone.
    auto& counter = object.AddComponent<BombCards::BombCardCounter>();
    AddCardBody(world, object);
    AddNumberedBehaviour<BombCards::BombCardLoader, BombCards::BombCardOpenClose, BombCards::BombCardInputSensor>(object);

    // The label is a child of the card, so it moves and turns with it.
    SceneObject& label = world.CreateObject(CardTemplates::BombCounterName, &object);
    // Three steps put the number at z -0.03, in front of both ice pictures at -0.01 and -0.02, so
    // ice does not cover it.
    label.GetTransform().SetLocalPosition({0.0f, CardTemplates::BombCounterY, -3 * CardTemplates::OverlayStep});
    auto& quad = label.AddComponent<engine::QuadRenderer>();
    // A colour text that cannot be parsed gives black instead of failing.
    quad.GetMaterial().Tint = engine::Color::FromHtml(CardTemplates::BombCounterColor).value_or(engine::Color::Black());
    auto& text = label.AddComponent<BombCards::BombCounterLabel>();
    text.Height = CardTemplates::BombCounterHeight;
    // The counter was added before the label existed, so the two can only be joined now.
    counter.CounterTMP = &text;
    return object;
}

template <class Loader, class Counter>
SceneObject& BuildCountingCard(engine::World& world, const char* name, CounterDirection direction) {
    SceneObject& object = world.CreateObject(name);
    // The direction is set before the body and the loader go on, so a face asked for from then on
    // carries the right marks.
    object.AddComponent<CounterCardFace>().Direction = direction;
    AddCardBody(world, object);
    AddNumberedBehaviour<Loader, CardOpenClose, CardInputSensor>(object);
    // Unlike the bomb's counter, this one goes on after the Card and its behaviour slots.
    object.AddComponent<Counter>();
    return object;
}

}  // namespace

// Only the builders are stored here; no card is made until a template is asked for by name.
void RegisterCardTemplates() {
    using AscendingDescendingCards::AscendingCardCounter;
    using AscendingDescendingCards::AscendingCardLoader;
    using AscendingDescendingCards::DescendingCardCounter;
    using AscendingDescendingCards::DescendingCardLoader;
    engine::TemplateRegistry::Register(CardTemplates::Card, BuildCard);
    engine::TemplateRegistry::Register(CardTemplates::WildCard, BuildWildCard);
    engine::TemplateRegistry::Register(CardTemplates::HammerCard, BuildHammerCard);
    engine::TemplateRegistry::Register(CardTemplates::BombCard, BuildBombCard);
    // A registered builder takes nothing but the world, so the lambda supplies the name and the
    // direction. The return type has to be written out, since a deduced one would drop the
    // reference and return the object by value.
    engine::TemplateRegistry::Register(CardTemplates::AscendingCard, [](engine::World& world) -> SceneObject& {
        return BuildCountingCard<AscendingCardLoader, AscendingCardCounter>(world, "AscendingCard", CounterDirection::Ascending);
    });
    engine::TemplateRegistry::Register(CardTemplates::DescendingCard, [](engine::World& world) -> SceneObject& {
        return BuildCountingCard<DescendingCardLoader, DescendingCardCounter>(world, "DescendingCard",
                                                                            CounterDirection::Descending);
    });
}

}  // namespace content
