/*
 * Wires the level's hints onto a table that already exists. The slot manager and the hint
 * components are handed the same deck, discard and wild card slots, looked up once at the start,
 * so the table has to be built before this runs. One finger is shared by the hints that point at
 * something, and the text panels start hidden on one canvas. Nothing is shown from here: the
 * components are only given what they will need.
 */
#include "content/tutorials/InGameHints.h"

#include "content/scenes/InGameScene.h"
#include "content/tutorials/TutorialPieces.h"
#include "engine/core/World.h"
#include "game/cards/DeckManager.h"
#include "game/tutorials/TutorialFinger.h"
#include "game/cards/WildCardSlot.h"
#include "game/tutorials/CardCompleteTut.h"
#include "game/tutorials/DeckTut.h"
#include "game/tutorials/DiscardTut.h"
#include "game/tutorials/IdleHint.h"
#include "game/tutorials/MergeTut.h"
#include "game/tutorials/SlotManager.h"
#include "game/tutorials/TutManager.h"
#include "game/tutorials/WildCardTut.h"

namespace content {

// The anchor is the middle of the screen's bottom edge and the layout gives the height above it.
// The tutorial uses this same placement on a wide table, so a change here moves its panels too.
Placement InGameHints::PanelPlacement(const TableLayout& layout) {
    return Placement::At({0.5f, 0.0f}, {0.0f, layout.HintPanelY}, layout.HintPanelSize);
}

void AddInGameHints(engine::World& world) {
    auto* deck = world.FindObjectOfType<Cards::DeckManager>();
    auto* wildCardSlot = world.FindObjectOfType<Cards::WildCardSlot>();
    engine::SceneObject* discardSlot = world.FindObject(InGameScene::DiscardSlotName);

    auto& slots = world.CreateObject("SlotManager").AddComponent<Tutorials::SlotManager>();
    slots.DeckSlot = deck;
    slots.WildCardSlot = wildCardSlot;
    slots.DiscardSlot = discardSlot;

    Tutorials::TutorialFinger& finger = TutorialPieces::Finger(world);
    engine::SceneObject& canvas = UiFactory::Canvas(world, InGameHints::CanvasName, TutorialPieces::CanvasOrder);
    // One placement serves all seven panels, so they lie on the same spot and two shown together
    // would cover each other.
    const Placement placement = InGameHints::PanelPlacement(InGameScene::Layout(world));
    auto panel = [&](const char* name, const char* text) { return &TutorialPieces::Panel(canvas, name, text, placement); };

    // The hints are made before their manager, which finds them beside it when it is created.
    engine::SceneObject& hints = world.CreateObject(InGameHints::TutManagerName);
    auto& merge = hints.AddComponent<Tutorials::MergeTut>();
    merge.Finger = &finger;
    merge.MergeInfo = panel("MergeInfo", InGameHints::MergeInfoText);
    merge.EndGameInfo = panel("EndGameInfo", InGameHints::EndGameInfoText);
    auto& deckTut = hints.AddComponent<Tutorials::DeckTut>();
    deckTut.Finger = &finger;
    deckTut.Info = panel("TutorialDeckSlotInfo", InGameHints::DeckInfoText);
    deckTut.DeckManager = deck;
    auto& discardTut = hints.AddComponent<Tutorials::DiscardTut>();
    discardTut.Finger = &finger;
    discardTut.Info = panel("TutorialDiscardSlotInfo", InGameHints::DiscardInfoText);
    discardTut.DiscardSlot = discardSlot;
    auto& wildCardTut = hints.AddComponent<Tutorials::WildCardTut>();
    wildCardTut.Finger = &finger;
    wildCardTut.Info = panel("WildCardInfo", InGameHints::WildCardInfoText);
    wildCardTut.WildCardSlot = wildCardSlot;
    // Takes no finger, unlike the four hints before it: it has only texts to show.
    auto& complete = hints.AddComponent<Tutorials::CardCompleteTut>();
    complete.Tut2048Info = panel("Tut2048Info", InGameHints::Tut2048InfoText);
    complete.Tut2048ComboInfo = panel("Tut2048ComboInfo", InGameHints::Tut2048ComboInfoText);
    hints.AddComponent<Tutorials::TutManager>();
    // Gets the whole canvas instead of a panel of its own, so it can reach the panels of all the
    // hints through one object.
    auto& idle = hints.AddComponent<Tutorials::IdleHint>();
    idle.Finger = &finger;
    idle.HintPanels = &canvas;
}

}  // namespace content
