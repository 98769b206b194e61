#include "content/scenes/InGameDeck.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "content/cards/ActiveFaceSet.h"
#include "content/cards/CardTemplates.h"
#include "content/faces/CardFaceSet.h"
#include "content/faces/FaceIcons.h"
#include "content/faces/FaceLayout.h"
#include "content/scenes/InGameScenePictures.h"
#include "content/scenes/SceneBackdrop.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Log.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/Raster.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cards/Card.h"
#include "game/cards/ComboManager.h"
#include "game/cards/DeckManager.h"
#include "game/cards/WildCardSlot.h"
#include "game/cards/components/CardGlow.h"
#include "game/cards/components/bomb/BombCounterLabel.h"
#include "game/ui/ingame/texts/RemainingDeckCardsTMP.h"
#include "game/ui/ingame/texts/RemainingWildCardTMP.h"

namespace content {

namespace {

using engine::Color32;
using engine::Raster;
using engine::SceneObject;
using Paint = engine::Raster::Paint;
using Path = engine::Raster::Path;

// Pictures are laid out in face units (100 a world unit) and drawn a little finer than a card's face.
constexpr float PixelsPerUnit = 120.0f;
constexpr float DrawScale = PixelsPerUnit / FaceLayout::UnitsPerWorldUnit;

// The stock counter sits on the slot's top-right corner, as the discard slot's does.
constexpr float CounterDepth = -0.05f;
constexpr float CounterTextHeight = 0.72f;
// The deck's place picture lies just behind its cards.
constexpr float PlaceDepth = 0.05f;
// The offer lies over the empty row, in front of where its cards would be.
constexpr float OfferDepth = -0.6f;
// The deck's own collider lies in front of its cards, so a tap reaches the deck, not a closed card.
constexpr float DeckColliderDepth = -0.5f;
static_assert(DeckColliderDepth < Cards::DeckManager::RowDepth - Cards::DeckManager::RowDepthSpan);
// Deck cards come in from below, a little to the right, leaning as if thrown in.
constexpr float DeckCardStartShift = 2.0f;
const glm::vec3 DeckCardStartEuler{0.0f, 180.0f, -35.0f};

Color32 Rgb(const engine::Color& colour, float alpha = 1.0f) { return colour.WithAlpha(alpha).ToColor32(); }
const Color32 AdGreen{46, 163, 84, 255};
const Color32 White{255, 255, 255, 255};

// A sprite whose pixels are drawn the first time it is shown.
engine::Sprite Picture(const std::string& name, glm::vec2 units, std::function<void(Raster&)> draw) {
    const int width = FaceLayout::Pixels(units.x, DrawScale);
    const int height = FaceLayout::Pixels(units.y, DrawScale);
    auto texture = std::make_shared<engine::Texture>(
        width, height,
        [width, height, draw] {
            engine::Image image(width, height);
            Raster raster(image, DrawScale);
            draw(raster);
            return image;
        },
        name);
    return engine::Sprite{texture, {0, 0, 1, 1}, PixelsPerUnit};
}

// The advertisement's mark: a play triangle.
Path PlayMark(glm::vec2 centre, float size) {
    return Path::Polygon({centre + glm::vec2(-0.38f, -0.5f) * size, centre + glm::vec2(0.55f, 0.0f) * size,
                          centre + glm::vec2(-0.38f, 0.5f) * size});
}

// "+5" on a card-shaped panel with a gold dashed frame and the advertisement's mark below.
engine::Sprite RewardedCardsOffer() {
    const float w = FaceLayout::Width;
    const float h = FaceLayout::Height;
    return Picture("Five more deck cards", {w, h}, [w, h](Raster& raster) {
        const float r = FaceLayout::CornerRadius;
        raster.Shadow(Path::RoundedRect({8, 10}, {w - 16, h - 16}, r), {0, 6}, 10, {0, 0, 0, 120});
        raster.Fill(Path::RoundedRect({8, 8}, {w - 16, h - 16}, r), Paint::Solid(Rgb(SceneBackdrop::Plum(), 0.88f)));
        raster.Fill(FaceIcons::DashedRoundedRect({18, 18}, {w - 36, h - 36}, r - 8, 6, 24, 14),
                    Paint::Solid(Rgb(SceneBackdrop::Gold())));
        Raster::TextStyle numeral;
        numeral.PixelHeight = 150;
        numeral.Fill = Paint::Linear({0, 110}, Rgb(SceneBackdrop::Cream()), {0, 230}, Rgb(SceneBackdrop::Gold()));
        numeral.MaxWidth = w - 60;
        numeral.OutlineWidth = 5;
        numeral.OutlineColour = {60, 30, 45, 255};
        numeral.ShadowOffset = {0, 6};
        numeral.ShadowSoftness = 6;
        numeral.ShadowColour = {0, 0, 0, 140};
        raster.Text("+5", {w / 2, 170}, numeral);
        const glm::vec2 pill{w / 2 - 62, 280};
        raster.Shadow(Path::RoundedRect(pill, {124, 76}, 38), {0, 4}, 5, {0, 0, 0, 110});
        raster.Fill(Path::RoundedRect(pill, {124, 76}, 38), Paint::Solid(AdGreen));
        raster.Fill(PlayMark(pill + glm::vec2(66, 38), 40), Paint::Solid(White));
    });
}

struct Badge {
    engine::SpriteRenderer& Disc;
    Cards::CardComponents::BombCards::BombCounterLabel& Label;
};

// A number on a disc at the top-right corner of a place; `at` is the place's centre along its
// object's x and the badge's depth.
Badge CounterBadge(engine::World& world, SceneObject& place, glm::vec2 at) {
    using Pictures = InGameScenePictures;
    SceneObject& badge = world.CreateObject(InGameDeck::CounterBadgeName, &place);
    badge.GetTransform().SetLocalPosition(
        {at.x + Pictures::SlotWidth / 2 - Pictures::CounterInset, Pictures::SlotHeight / 2 - Pictures::CounterInset, at.y});
    auto& disc = badge.AddComponent<engine::SpriteRenderer>();
    disc.Sprite = Pictures::CounterDisc(false);

    SceneObject& counter = world.CreateObject(InGameDeck::CounterName, &badge);
    counter.GetTransform().SetLocalPosition({0.0f, 0.0f, -CardTemplates::OverlayStep});
    counter.AddComponent<engine::QuadRenderer>().GetMaterial().Tint = SceneBackdrop::Cream();
    auto& label = counter.AddComponent<Cards::CardComponents::BombCards::BombCounterLabel>();
    label.Height = CounterTextHeight;
    return {disc, label};
}

SceneObject* Find(engine::World& world, const char* name) {
    SceneObject* object = world.FindObject(name);
    if (!object) engine::Log::Error(std::string("The level scene has no \"") + name + "\"; its part of the deck is left out");
    return object;
}

engine::SpriteRenderer& SpriteOf(SceneObject& object) {
    auto* sprite = object.GetComponent<engine::SpriteRenderer>();
    return sprite ? *sprite : object.AddComponent<engine::SpriteRenderer>();
}

// The deck's origin is the left end of its row, which lies along its x; the row is centred on
// the place the level scene gave the deck, and so are the place's picture and its collider.
void CentreRowOnPlace(engine::World& world, SceneObject& deck) {
    const float halfRow = Cards::DeckManager::DeckWidth / 2;
    for (engine::Transform* child : deck.GetTransform().Children()) {
        glm::vec3 local = child->LocalPosition();
        child->SetLocalPosition({local.x + halfRow, local.y, local.z});
    }
    engine::Transform& transform = deck.GetTransform();
    transform.SetPosition(transform.Position() - glm::vec3(halfRow, 0.0f, 0.0f));
    if (auto* picture = deck.GetComponent<engine::SpriteRenderer>()) {
        SceneObject& place = world.CreateObject(InGameDeck::PlaceName, &deck);
        place.GetTransform().SetLocalPosition({halfRow, 0.0f, PlaceDepth});
        auto& moved = place.AddComponent<engine::SpriteRenderer>();
        moved.Sprite = picture->Sprite;
        moved.Color = picture->Color;
        picture->SetEnabled(false);
    }
}

void AddDeck(engine::World& world, SceneObject& deck, float cardsComeFrom) {
    using Cards::DeckManager;
    CentreRowOnPlace(world, deck);
    deck.Tag = Cards::Card::DeckTag;
    // The row's cards are drawn small enough to lie within DeckWidth.
    auto* collider = deck.GetComponent<engine::BoxCollider>();
    if (!collider) collider = &deck.AddComponent<engine::BoxCollider>();
    collider->Center = {DeckManager::DeckWidth / 2, 0.0f, DeckColliderDepth};
    collider->Size = {std::max(DeckManager::DeckWidth, InGameScenePictures::SlotWidth),
                      std::max(CardTemplates::Height, InGameScenePictures::SlotHeight), CardTemplates::Thickness};

    SceneObject& start = world.CreateObject(InGameDeck::DeckCardStartPointName, &deck);
    const glm::vec3 place = deck.GetTransform().Position();
    start.GetTransform().SetLocalPosition({DeckCardStartShift, cardsComeFrom - place.y, 0.0f});
    start.GetTransform().SetLocalEulerAngles(DeckCardStartEuler);

    SceneObject& offer = world.CreateObject(InGameDeck::AddRewardedCardsName, &deck);
    offer.GetTransform().SetLocalPosition({DeckManager::DeckWidth / 2, 0.0f, OfferDepth});
    offer.AddComponent<engine::SpriteRenderer>().Sprite = RewardedCardsOffer();
    offer.SetActive(false);

    SceneObject* spot = Find(world, InGameDeck::DeckOpenCardPlaceName);
    if (spot) {
        // The open pile starts a layer behind the table; the spot's picture lies behind the pile.
        engine::Transform& place = spot->GetTransform();
        const glm::vec3 at = place.Position();
        place.SetPosition({at.x, at.y, static_cast<float>(DeckManager::BottomLayerZ - 1) * Cards::Card::LayerZPadding});
    }

    auto& manager = deck.AddComponent<DeckManager>();
    manager.CardPrefab = CardTemplates::Card;
    manager.DeckOpenCardTransform = spot;
    manager.DeckCardStartPoint = &start;
    manager.AddRewardedCardsSprite = &offer;

    // The closed cards left, over the deck's cards.
    const Badge count = CounterBadge(world, deck, {DeckManager::DeckWidth / 2, OfferDepth});
    auto& counter = count.Label.GetObject().AddComponent<UI::InGame::Texts::RemainingDeckCardsTMP>();
    counter.Deck = &manager;
    counter.Badge = &count.Disc.GetObject();
}

void AddWildCardSlot(engine::World& world, SceneObject& slot) {
    using Pictures = InGameScenePictures;
    const CardFaceSet& faces = ActiveFaceSet();
    SpriteOf(slot);  // shows the catalogue's empty-slot picture
    // The slot's collider is the offer's; the slot switches it on and off.
    if (!slot.GetComponent<engine::BoxCollider>())
        slot.AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(Pictures::SlotWidth, Pictures::SlotHeight, 0.1f));

    SceneObject& glow = world.CreateObject(InGameDeck::GlowName, &slot);
    glow.GetTransform().SetLocalPosition({0.0f, 0.0f, CardTemplates::OverlayStep});
    auto& glowQuad = glow.AddComponent<engine::QuadRenderer>();
    glowQuad.Width = static_cast<float>(FaceLayout::GlowWidth) / FaceLayout::UnitsPerWorldUnit;
    glowQuad.Height = static_cast<float>(FaceLayout::GlowHeight) / FaceLayout::UnitsPerWorldUnit;
    glowQuad.GetMaterial().MainTexture = faces.Glow();
    glowQuad.BackTexture = faces.Glow();
    glow.SetActive(false);
    slot.AddComponent<Cards::CardComponents::CardGlow>().GlowEffect = &glow;

    const Badge badge = CounterBadge(world, slot, {0.0f, CounterDepth});
    badge.Label.GetObject().AddComponent<UI::InGame::Texts::RemainingWildCardTMP>();

    auto& wildCardSlot = slot.AddComponent<Cards::WildCardSlot>();
    wildCardSlot.WildCardPrefab = CardTemplates::WildCard;
    wildCardSlot.CounterBGSpriteRenderer = &badge.Disc;
    wildCardSlot.CounterNormalBGSprite = Pictures::CounterDisc(false);
    wildCardSlot.CounterRewardedBGSprite = Pictures::CounterDisc(true);
    wildCardSlot.CounterTMP = &badge.Label;
    wildCardSlot.StockedSprite = faces.StockedWildCardSlot();
}

}  // namespace

void AddDeckAndWildCardSlot(engine::World& world, float cardsComeFrom) {
    if (SceneObject* deck = Find(world, InGameDeck::DeckName)) AddDeck(world, *deck, cardsComeFrom);
    if (SceneObject* slot = Find(world, InGameDeck::WildCardSlotName)) AddWildCardSlot(world, *slot);
    world.CreateObject(InGameDeck::ComboManagerName).AddComponent<Cards::ComboManager>();
}

}  // namespace content
