#include "content/scenes/TableLayoutSwitch.h"

#include <string>
#include <vector>

#include "content/scenes/InGameDeck.h"
#include "content/scenes/InGameScene.h"
#include "content/scenes/InGameScenePictures.h"
#include "engine/core/ScreenFitting.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/QuadRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/cards/Card.h"
#include "game/cards/DeckManager.h"
#include "game/cards/HandSlot.h"
#include "game/tutorials/TutorialFinger.h"
#include "game/ui/ingame/InGameCameraManager.h"

namespace content {

namespace {

using engine::SceneObject;
using Cards::Card;
using Cards::CardPlace;

// A place beside the table and how far the new layout moves it.
struct PlaceMove {
    SceneObject* Place;
    glm::vec3 By;
};

// Where a place lay, as a rectangle of the table, and how far it moves: a point shown on it
// (by the hint finger) goes along. The table's cards never lie on one.
struct AreaMove {
    glm::vec2 Min;
    glm::vec2 Max;
    glm::vec3 By;
};

AreaMove Around(glm::vec2 centre, glm::vec2 size, glm::vec2 by) { return {centre - size / 2.0f, centre + size / 2.0f, glm::vec3(by, 0.0f)}; }

// Every place of the old layout with how far the new one moves it; the deck's area reaches over
// its open spot, and the deck hint's point between them.
std::vector<AreaMove> AreasOf(const TableLayout& from, const TableLayout& to) {
    const glm::vec2 slot(InGameScenePictures::SlotWidth, InGameScenePictures::SlotHeight);
    std::vector<AreaMove> areas;
    for (size_t i = 0; i < from.HandSlots.size(); ++i) areas.push_back(Around(from.HandSlots[i], slot, to.HandSlots[i] - from.HandSlots[i]));
    const glm::vec2 deckCentre = (from.Deck + from.DeckOpenCard) / 2.0f;
    const glm::vec2 deckSize = glm::abs(from.DeckOpenCard - from.Deck) + slot;
    areas.push_back(Around(deckCentre, deckSize, to.Deck - from.Deck));
    areas.push_back(Around(from.WildCardSlot, slot, to.WildCardSlot - from.WildCardSlot));
    areas.push_back(Around(from.DiscardSlot, slot, to.DiscardSlot - from.DiscardSlot));
    return areas;
}

void Shift(engine::Transform& transform, const glm::vec3& by) { transform.SetPosition(transform.Position() + by); }

}  // namespace

void TableLayoutSwitch::OnCreate() { _layout = TableLayout::For(GetWorld().GetScreen()); }

void TableLayoutSwitch::OnActivate() { engine::ScreenFitting<TableLayoutSwitch>::Of(GetWorld()).Watch(*this); }

void TableLayoutSwitch::FitToScreen() {
    const TableLayout wanted = TableLayout::For(GetWorld().GetScreen());
    if (wanted.Wide != _layout.Wide) SwitchTo(wanted);
    if (UI::InGame::InGameCameraManager* camera = Camera.Get()) camera->FitToScreen();
}

void TableLayoutSwitch::SwitchTo(const TableLayout& layout) {
    const TableLayout old = _layout;
    _layout = layout;
    MovePlacesAndTheirCards(old, layout);
    MoveTheFingersPoints(old, layout);
    LayOutFelt();
    FrameTable();
    LayOutOverlay(layout);
}

void TableLayoutSwitch::MovePlacesAndTheirCards(const TableLayout& from, const TableLayout& to) {
    std::vector<PlaceMove> moves;
    auto move = [&moves](const engine::Ref<SceneObject>& place, glm::vec2 was, glm::vec2 is) {
        if (SceneObject* object = place.Get()) moves.push_back({object, glm::vec3(is - was, 0.0f)});
    };
    for (size_t i = 0; i < HandSlots.size(); ++i) move(HandSlots[i], from.HandSlots[i], to.HandSlots[i]);
    // The open pile lies in the deck's own space, beside the row, in every layout.
    move(Deck, from.Deck, to.Deck);
    move(DeckOpenCardPlace, from.DeckOpenCard, to.DeckOpenCard);
    move(WildCardSlot, from.WildCardSlot, to.WildCardSlot);
    move(DiscardSlot, from.DiscardSlot, to.DiscardSlot);

    // The place a card belongs to: the deck holds its row and its open pile as children, a wild
    // card waits in its slot, and a card in a hand slot stays there until it leaves, a 2048 while
    // it sinks in it too.
    SceneObject* deck = Deck.Get();
    SceneObject* wildCardSlot = WildCardSlot.Get();
    auto placeOf = [deck, wildCardSlot](const Card& card) -> SceneObject* {
        const engine::Transform* parent = card.GetTransform().Parent();
        if (deck && parent == &deck->GetTransform()) return deck;
        if (card.ThisCardPlace == CardPlace::WildCardSlot) return wildCardSlot;
        if (card.ThisCardPlace == CardPlace::InHand || card.ThisCardPlace == CardPlace::Destroyed)
            if (Cards::HandSlot* slot = card.MyHandSlot.Get()) return &slot->GetObject();
        return nullptr;
    };
    // Cards first, while where they belong is still where they lie. A card on its way to its
    // place goes on to where the place is now.
    for (Card* card : GetWorld().FindObjectsOfType<Card>()) {
        SceneObject* place = placeOf(*card);
        if (!place) continue;
        for (const PlaceMove& m : moves) {
            if (m.Place != place) continue;
            if (card->GetTransform().Parent() != &place->GetTransform()) Shift(card->GetTransform(), m.By);
            engine::Tweens::ShiftMovesOf(card->GetObject(), m.By);
            card->SetInitPos(card->InitPos + m.By);
        }
    }
    for (const PlaceMove& m : moves) Shift(m.Place->GetTransform(), m.By);

    // The deck's cards still come in from below the felt, and it reads its spots anew.
    if (SceneObject* start = DeckCardStartPoint.Get()) {
        engine::Transform& transform = start->GetTransform();
        const glm::vec3 local = transform.LocalPosition();
        transform.SetLocalPosition({local.x, to.BelowTheFelt - to.Deck.y, local.z});
    }
    if (Cards::DeckManager* manager = deck ? deck->GetComponent<Cards::DeckManager>() : nullptr) manager->ReadPlaces();
}

void TableLayoutSwitch::MoveTheFingersPoints(const TableLayout& from, const TableLayout& to) {
    const std::vector<AreaMove> areas = AreasOf(from, to);
    auto moved = [&areas](const glm::vec3& point) {
        const glm::vec2 at(point);
        for (const AreaMove& area : areas)
            if (glm::all(glm::greaterThanEqual(at, area.Min)) && glm::all(glm::lessThanEqual(at, area.Max))) return point + area.By;
        return point;
    };
    for (Tutorials::TutorialFinger* finger : GetWorld().FindObjectsOfType<Tutorials::TutorialFinger>()) finger->FollowMovedPoints(moved);
}

void TableLayoutSwitch::LayOutFelt() {
    if (engine::QuadRenderer* felt = Felt.Get()) InGameScene::LayFelt(*felt, _layout);
}

void TableLayoutSwitch::FrameTable() {
    UI::InGame::InGameCameraManager* camera = Camera.Get();
    if (!camera) return;
    InGameScene::FrameTable(*camera, _layout);
}

namespace {

SceneObject* Find(engine::World& world, const std::string& name) {
    SceneObject* object = world.FindObject(name);
    if (!object) engine::Log::Error("The table has no \"" + name + "\"; it stays where it is when the window turns");
    return object;
}

}  // namespace

void FindTheTable(engine::World& world, TableLayoutSwitch& layout) {
    for (size_t i = 0; i < layout.HandSlots.size(); ++i) layout.HandSlots[i] = Find(world, InGameScene::HandSlotName(static_cast<int>(i)));
    layout.Deck = Find(world, InGameScene::DeckName);
    layout.DeckOpenCardPlace = Find(world, InGameScene::DeckOpenCardPlaceName);
    layout.DeckCardStartPoint = Find(world, InGameDeck::DeckCardStartPointName);
    layout.WildCardSlot = Find(world, InGameScene::WildCardSlotName);
    layout.DiscardSlot = Find(world, InGameScene::DiscardSlotName);
    if (SceneObject* felt = Find(world, InGameScene::FeltName)) layout.Felt = felt->GetComponent<engine::QuadRenderer>();
    // The camera fits after the table is laid out, once for each change of the screen.
    if (auto* camera = world.FindObjectOfType<UI::InGame::InGameCameraManager>()) {
        camera->FollowsScreen = false;
        layout.Camera = camera;
    } else {
        engine::Log::Error("The table has no camera; it is laid out for the window it opened in");
    }
}

}  // namespace content
