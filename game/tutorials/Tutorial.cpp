/*
 * Runs one lesson from layout to its end report. OnCreate finds the table, OnStart calls the
 * lesson's DoTutorial, and that fills TutorialCards through CreateTutorialCard. The lesson's own
 * event handlers then call ProceedToNextStep, which moves CurrentStep on, looks up the step's card
 * in that list and finally invokes OnThisTutorialFinished. OnDeactivate destroys the cards through
 * the same list, so a card has to be entered there to be unlocked or removed.
 */
#include "game/tutorials/Tutorial.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/cards/Card.h"
#include "game/cards/DeckManager.h"
#include "game/cards/DiscardSlot.h"
#include "game/cards/HandSlotManager.h"
#include "game/cards/WildCardSlot.h"
#include "game/core/events/TutorialManagerEvents.h"
#include "game/tutorials/TutorialManager.h"

namespace Tutorials {

using Cards::Card;
using Cards::CardPlace;

namespace {
// A placeholder's depth names its layer, a third of a unit each.
constexpr float LayerDepth = 0.3f;
}  // namespace

void Tutorial::OnCreate() {
    engine::World& world = GetWorld();
    _tutorialManagerEvents = world.FindObjectOfType<Events::TutorialManagerEvents>();
    DiscardSlot = world.FindObjectOfType<Cards::DiscardSlot>();
    WildCardSlot = world.FindObjectOfType<Cards::WildCardSlot>();
    DeckManager = world.FindObjectOfType<Cards::DeckManager>();
    HandSlotManager = world.FindObjectOfType<Cards::HandSlotManager>();
}

void Tutorial::OnStart() { DoTutorial(); }

void Tutorial::OnDeactivate() {
    for (const auto& data : TutorialCards)
        if (Card* card = data ? data->GetRuntimeCard() : nullptr) GetWorld().Destroy(card->GetObject());
}

std::vector<TutorialCardData*> Tutorial::Placeholders() const { return GetObject().GetComponentsInChildren<TutorialCardData>(); }

Card* Tutorial::CardAt(size_t entry) const {
    return entry < TutorialCards.size() && TutorialCards[entry] ? TutorialCards[entry]->GetRuntimeCard() : nullptr;
}

void Tutorial::ShowWithFinger(const glm::vec3& from, const glm::vec3& to) const {
    if (TutorialManager* manager = TutorialManager::Instance) manager->ShowWithFinger(from, to);
}

void Tutorial::StopShowWithFinger() const {
    if (TutorialManager* manager = TutorialManager::Instance) manager->StopShowWithFinger();
}

void Tutorial::CreateTutorialCard(TutorialCardData& data) {
    engine::SceneObject* object = GetWorld().Instantiate(CardPrefab);
    Card* card = object ? object->GetComponent<Card>() : nullptr;
    // Without a Card component the new object is destroyed again and the placeholder is not
    // listed. Its runtime card is then not set, so callers have to check GetRuntimeCard for null.
    if (!card) {
        engine::Log::Error("The lesson \"" + GetObject().Name + "\" cannot make its cards from \"" + CardPrefab + "\"");
        if (object) GetWorld().Destroy(*object);
        return;
    }
    const int typeID = static_cast<int>(data.GetCardEditorType());
    // Truncation goes towards zero: a depth of -0.5 gives about -1.67 and so layer -1.
    const int layerZ = static_cast<int>(std::trunc(data.GetPos().z / LayerDepth));
    card->CardEditorType = data.GetCardEditorType();
    if (data.GetCardPlace() == CardPlace::InHand) {
        card->CreateSpecificCard(typeID, data.GetHandSlot(), CardPlace::InHand, false, layerZ);
    } else if (data.GetCardPlace() == CardPlace::InTable) {
        card->MyTransform->SetPosition(data.GetPos());
        card->MyTransform->SetEulerAngles(data.GetEulRot());
        card->CreateSpecificCard(typeID, CardPlace::InTable, false, layerZ);
    }
    // Only the first step's cards can be played from the start.
    if (data.GetTutorialStep() != 1) card->SetInputLocked(true);
    data.SetRuntimeCard(card);
    TutorialCards.emplace_back(&data);
}

void Tutorial::ProceedToNextStep() {
    // With TutorialSteps at 2, the first call moves to step 2 and unlocks its card; the second
    // reaches 3, past the end, and reports the lesson finished.
    ++CurrentStep;
    if (CurrentStep > TutorialSteps) {
        if (Events::TutorialManagerEvents* events = _tutorialManagerEvents.Get()) events->OnThisTutorialFinished.Invoke(this);
        return;
    }
    for (const auto& data : TutorialCards) {
        if (!data || data->GetTutorialStep() != CurrentStep) continue;
        if (Card* card = data->GetRuntimeCard()) card->SetInputLocked(false);
        // The search ends at the first entry of the step, so a call unlocks at most one card and
        // the list's order decides which.
        return;
    }
    engine::Log::Error("The lesson \"" + GetObject().Name + "\" has no card for its step " + std::to_string(CurrentStep));
}

}  // namespace Tutorials
