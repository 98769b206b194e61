/*
 * Assembles the tutorial scene and registers its builder under the scene's name. The camera and
 * table come first, then the canvas with its top bar, and then a manager object with the five
 * lessons as inactive children. Each lesson's written layout becomes placeholder objects that
 * carry a card's kind, step and place. The panels are handed to the manager and also collected in
 * a list, which the layout switch takes at the end to keep them in position.
 */
#include "content/tutorials/TutorialScene.h"

#include <string>
#include <vector>

#include "content/cards/CardTemplates.h"
#include "content/scenes/InGameScene.h"
#include "content/scenes/SceneBackdrop.h"
#include "content/tutorials/TutorialLayoutSwitch.h"
#include "content/tutorials/TutorialLessons.h"
#include "content/tutorials/TutorialPieces.h"
#include "content/ui/UiFactory.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "game/cards/Card.h"
#include "game/cards/HandSlot.h"
#include "game/cards/HandSlotManager.h"
#include "game/core/GameManager.h"
#include "game/core/events/TutorialManagerEvents.h"
#include "game/tutorials/TutorialFinger.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/lessons/Complete2048Tutorial.h"
#include "game/tutorials/lessons/DeckTutorial.h"
#include "game/tutorials/lessons/DiscardTutorial.h"
#include "game/tutorials/lessons/MergeTutorial.h"
#include "game/tutorials/lessons/WildCardTutorial.h"
#include "game/ui/ingame/buttons/WinContinueBut.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::World;

// A hand card's placeholder lies a layer up, as a card in a slot does.
constexpr float HandCardDepth = 0.3f;

// The lesson object, inactive until its turn, with one placeholder a card below it.
template <class Lesson>
SceneObject& LessonObject(World& world, SceneObject& parent, const TutorialLessons::Lesson& layout) {
    SceneObject& object = world.CreateObject(layout.Name, &parent);
    auto& lesson = object.AddComponent<Lesson>();
    lesson.CardPrefab = CardTemplates::Card;
    lesson.TutorialSteps = layout.Steps;
    // The table must be built by now, as the result of this search is used directly. A card's
    // HandSlot counts these children in order, so 0 is the first child.
    const auto& slots = world.FindObject(InGameScene::HandSlotManagerName)->GetTransform().Children();
    int index = 0;
    for (const TutorialLessons::Card& card : layout.Cards) {
        SceneObject& placeholder = world.CreateObject("Card" + std::to_string(++index), &object);
        auto& data = placeholder.AddComponent<Tutorials::TutorialCardData>();
        data.SetCardEditorType(card.Kind);
        // Cards may share a step: both 1024s of the last lesson have step 1, while the merge
        // lesson's six cards have steps 1 to 6.
        data.TutorialStep = card.Step;
        // A slot number of -1, or one past the slots the table has, puts the card on the table. In
        // the wild card lesson the 4 names slot 0 and goes to the hand, while the 8 keeps -1 and
        // lies at (0, 7).
        if (card.HandSlot >= 0 && card.HandSlot < static_cast<int>(slots.size())) {
            data.CardPlace = Cards::CardPlace::InHand;
            data.MyHandSlot = slots[static_cast<size_t>(card.HandSlot)]->GetObject().GetComponent<Cards::HandSlot>();
            // Only the depth matters here; which slot the card belongs to is told by MyHandSlot.
            placeholder.GetTransform().SetPosition({0.0f, 0.0f, HandCardDepth});
        } else {
            placeholder.GetTransform().SetPosition({card.At, 0.0f});
        }
    }
    // Switched off last, when the placeholders and their data are complete, so whoever activates
    // the lesson finds all its cards.
    object.SetActive(false);
    return object;
}

void BuildTopBar(SceneObject& canvas) {
    auto& back = UiFactory::Button(canvas, "BackBut", InGameScene::TopBarButton(0.0f, 0), "\u2190", SceneBackdrop::Plum());
    back.GetObject().AddComponent<UI::InGame::Buttons::WinContinueBut>();
    auto& title = UiFactory::Label(canvas, "Title", Placement::At({0.5f, 1.0f}, {0.0f, TableLayout::TopBarButtonY}, {600.0f, 100.0f}),
                                   TutorialScene::Title, 64.0f, SceneBackdrop::Cream());
    title.Shadow = engine::Color::Black().WithAlpha(0.45f);
    // The offset is measured up from the screen's top edge and so is negative; turned round, plus
    // half a button, it is the depth of the bar down to the buttons' lower edge. An offset of -80
    // with buttons of 100 would keep 130 units clear.
    InGameScene::KeepTableClearOf(canvas, -TableLayout::TopBarButtonY + TableLayout::TopBarButtonSize / 2, 0.0f);
}

// The order matters: the lessons look up the hand slots and the layout switch looks up the table,
// so both must follow BuildTable.
void BuildTutorialScene(World& world) {
    InGameScene::BuildCamera(world);
    InGameScene::BuildTable(world);
    SceneObject& canvas = UiFactory::Canvas(world, TutorialScene::CanvasName, TutorialPieces::CanvasOrder);
    BuildTopBar(canvas);
    // The switch places them where the camera shows the table, once it has framed it.
    const Placement placement = Placement::At({0.5f, 0.5f}, {0.0f, 0.0f}, TutorialPieces::PanelSize);
    std::vector<SceneObject*> panels;
    // Returns the pointer itself and not a reference into the list, so what the manager holds
    // stays valid when the list grows.
    auto panel = [&](const char* name, const char* text) {
        return panels.emplace_back(&TutorialPieces::Panel(canvas, name, text, placement));
    };

    SceneObject& object = world.CreateObject(TutorialScene::TutorialManagerName);
    object.AddComponent<Tutorials::Events::TutorialManagerEvents>();
    auto& manager = object.AddComponent<Tutorials::TutorialManager>();
    manager.TutorialFinger = &TutorialPieces::Finger(world);
    // The template argument picks the lesson's component and the last argument its cards; the two
    // have to be changed together.
    manager.MergeTut = &LessonObject<Tutorials::MergeTutorial>(world, object, TutorialLessons::Merge());
    manager.WildCardTut = &LessonObject<Tutorials::WildCardTutorial>(world, object, TutorialLessons::WildCard());
    manager.DiscardTut = &LessonObject<Tutorials::DiscardTutorial>(world, object, TutorialLessons::Discard());
    manager.DeckTut = &LessonObject<Tutorials::DeckTutorial>(world, object, TutorialLessons::Deck());
    manager.Complete2048Tut = &LessonObject<Tutorials::Complete2048Tutorial>(world, object, TutorialLessons::Complete2048());
    // There are six panels for five lessons, the sixth holding the closing text. Each has to be
    // made through the lambda, or the layout switch would not know of it.
    manager.TutorialMergeInfo = panel("TutorialMergeInfo", TutorialScene::MergeInfoText);
    manager.TutorialWildCardInfo = panel("TutorialWildCardInfo", TutorialScene::WildCardInfoText);
    manager.TutorialDiscardInfo = panel("TutorialDiscardInfo", TutorialScene::DiscardInfoText);
    manager.TutorialDeckInfo = panel("TutorialDeckInfo", TutorialScene::DeckInfoText);
    manager.Tutorial2048Info = panel("Tutorial2048Info", TutorialScene::Info2048Text);
    manager.Tutorial2048ComboInfo = panel("Tutorial2048ComboInfo", TutorialScene::ClosingText);
    // Comes after the last panel because the switch copies the list's entries when called; a panel
    // added later would stay in the middle of the screen.
    AddTutorialLayoutSwitch(world, canvas, panels);
}

}  // namespace

// The name is taken from GameManager and not written out again, so the scene is registered under
// the same name the game's code uses.
void RegisterTutorialScene() { engine::SceneRegistry::Register(Core::GameManager::InTutorialSceneName, BuildTutorialScene); }

}  // namespace content
