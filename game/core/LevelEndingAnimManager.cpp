/*
 * Runs the closing steps of a level, won or failed. A win arrives on StartLevelSuccessAnims, asks
 * the deck to convert its leftover cards, waits for OnCardCoinConvertingFinished, then switches
 * the table off and raises OnAllEndingAnimsFinished. A failure switches the table off directly and
 * raises nothing. Both paths share _hasEnded, so whichever ending comes first blocks the other,
 * while _isConvertingDeckCards marks the wait between request and report.
 */
#include "game/core/LevelEndingAnimManager.h"

#include "engine/core/SceneObject.h"
#include "game/cards/Card.h"
#include "game/cards/CardManager.h"
#include "game/cards/DeckManager.h"
#include "game/cards/DiscardSlot.h"
#include "game/cards/HandSlotManager.h"
#include "game/cards/WildCardSlot.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/DeckManagerEvents.h"
#include "game/core/events/LevelEndingAnimManagerEvents.h"

namespace Core {

using Cards::Events::DeckManagerEvents;
using Events::CoreEvents;
using Events::LevelEndingAnimManagerEvents;

void LevelEndingAnimManager::OnActivate() {
    CoreEvents::StartLevelSuccessAnims.AddListener(this, &LevelEndingAnimManager::StartLevelSuccessAnims);
    CoreEvents::OnLevelFail.AddListener(this, &LevelEndingAnimManager::OnLevelFail);
    DeckManagerEvents::OnCardCoinConvertingFinished.AddListener(this, &LevelEndingAnimManager::OnCardCoinConvertingFinished);
}

void LevelEndingAnimManager::OnDeactivate() {
    CoreEvents::StartLevelSuccessAnims.RemoveListener(this, &LevelEndingAnimManager::StartLevelSuccessAnims);
    CoreEvents::OnLevelFail.RemoveListener(this, &LevelEndingAnimManager::OnLevelFail);
    DeckManagerEvents::OnCardCoinConvertingFinished.RemoveListener(this,
                                                                   &LevelEndingAnimManager::OnCardCoinConvertingFinished);
}

void LevelEndingAnimManager::StartLevelSuccessAnims() {
    if (_hasEnded) return;
    _hasEnded = true;
    // Set before Invoke so that a report arriving during the call is accepted; with the flag still
    // false it would be dropped and the win would never finish.
    _isConvertingDeckCards = true;
    LevelEndingAnimManagerEvents::StartConvertingDeckCards.Invoke();
    // A deck out of the scene, or switched off, would never answer; the level must still end.
    Cards::CardManager* cards = Cards::CardManager::Instance;
    const Cards::DeckManager* deck = cards ? cards->DeckManager.Get() : nullptr;
    // The flag is tested again because a deck that answered during Invoke has already cleared it,
    // and the fallback must not finish the level twice.
    if (_isConvertingDeckCards && !(deck && deck->IsActiveAndEnabled())) OnCardCoinConvertingFinished();
}

// Only the conversion this manager asked for ends the level: a stray report must not pay the
// level's gold a second time.
void LevelEndingAnimManager::OnCardCoinConvertingFinished() {
    if (!_isConvertingDeckCards) return;
    // Cleared before the announcement, so a second report, even one raised by a listener, returns
    // at the check above.
    _isConvertingDeckCards = false;
    DisableAllCardsAndSlots();
    LevelEndingAnimManagerEvents::OnAllEndingAnimsFinished.Invoke();
}

void LevelEndingAnimManager::OnLevelFail() {
    if (_hasEnded) return;
    _hasEnded = true;
    DisableAllCardsAndSlots();
}

void LevelEndingAnimManager::DisableAllCardsAndSlots() {
    Cards::CardManager* cards = Cards::CardManager::Instance;
    if (!cards) return;
    // A copy: switching a card off may change the lists.
    const std::vector<engine::Ref<Cards::Card>> inGame = cards->CardsInGame;
    for (const auto& card : inGame)
        if (Cards::Card* c = card.Get()) c->GetObject().SetActive(false);
    // Takes the common base so one helper serves four different slot types; an empty reference is
    // skipped.
    const auto off = [](engine::Component* slot) {
        if (slot) slot->GetObject().SetActive(false);
    };
    off(cards->WildCardSlot.Get());
    off(cards->DiscardSlot.Get());
    off(cards->DeckManager.Get());
    off(cards->HandSlotManager.Get());
}

}  // namespace Core
