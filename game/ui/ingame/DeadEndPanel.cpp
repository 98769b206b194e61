/*
 * Looks at the table in a routine and opens a panel once a dead end has held for long enough. Card
 * events refresh the time of the last change, which keeps the routine looking; when nothing has
 * happened for a while it sleeps until the next input. Showing the panel holds the input gate and
 * hiding it lets go, so the two must stay paired. The end of the level stops the routine, and the
 * next activation starts it again.
 */
#include "game/ui/ingame/DeadEndPanel.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIRect.h"
#include "game/cards/CardManager.h"
#include "game/cards/DeadEnd.h"
#include "game/cards/DeckManager.h"
#include "game/cards/DiscardSlot.h"
#include "game/core/InputManager.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/CardManagerEvents.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/DeckManagerEvents.h"
#include "game/core/events/InGameUIEvents.h"

namespace UI::InGame {

using Core::Events::CoreEvents;
using Events::InGameUIEvents;
using Cards::Events::CardEvents;
using Cards::Events::CardManagerEvents;
using Cards::Events::DeckManagerEvents;

namespace {

Cards::DeckManager* Deck() { return Cards::CardManager::Instance ? Cards::CardManager::Instance->DeckManager.Get() : nullptr; }

Cards::DiscardSlot* Discards() { return Cards::CardManager::Instance ? Cards::CardManager::Instance->DiscardSlot.Get() : nullptr; }

void Hold(bool held) {
    if (Core::InputManager* gate = Core::InputManager::Instance) gate->SetHeld(held);
}

}  // namespace

void DeadEndPanel::OnActivate() {
    CoreEvents::StartLevelSuccessAnims.AddListener(this, &DeadEndPanel::OnLevelEnded);
    CoreEvents::OnLevelFail.AddListener(this, &DeadEndPanel::OnLevelEnded);
    InGameUIEvents::OnClickDeadEndMoreCards.AddListener(this, &DeadEndPanel::OnClickMoreCards);
    InGameUIEvents::OnClickDeadEndDiscard.AddListener(this, &DeadEndPanel::OnClickDiscard);
    CardEvents::OnCardPutInHandSlot.AddListener(this, &DeadEndPanel::OnCardMoved);
    CardEvents::OnCardDestroyed.AddListener(this, &DeadEndPanel::OnCardMoved);
    DeckManagerEvents::OnNewCardOpenedFromDeck.AddListener(this, &DeadEndPanel::OnTableChanged);
    CardManagerEvents::OnCardDeliveringFinished.AddListener(this, &DeadEndPanel::OnTableChanged);
    OnTableChanged();  // the deal
    // The time of the last change has to be fresh by now, or the routine could go to sleep at once
    // and miss a dead end in the deal itself.
    _looking = StartRoutine(LookAtTable());
}

void DeadEndPanel::OnDeactivate() {
    CoreEvents::StartLevelSuccessAnims.RemoveListener(this, &DeadEndPanel::OnLevelEnded);
    CoreEvents::OnLevelFail.RemoveListener(this, &DeadEndPanel::OnLevelEnded);
    InGameUIEvents::OnClickDeadEndMoreCards.RemoveListener(this, &DeadEndPanel::OnClickMoreCards);
    InGameUIEvents::OnClickDeadEndDiscard.RemoveListener(this, &DeadEndPanel::OnClickDiscard);
    CardEvents::OnCardPutInHandSlot.RemoveListener(this, &DeadEndPanel::OnCardMoved);
    CardEvents::OnCardDestroyed.RemoveListener(this, &DeadEndPanel::OnCardMoved);
    DeckManagerEvents::OnNewCardOpenedFromDeck.RemoveListener(this, &DeadEndPanel::OnTableChanged);
    CardManagerEvents::OnCardDeliveringFinished.RemoveListener(this, &DeadEndPanel::OnTableChanged);
    // The routine is stopped before the panel is hidden, so it cannot open it again.
    _looking.Stop();
    Hide();
}

bool DeadEndPanel::IsShown() const {
    const engine::SceneObject* panel = Panel.Get();
    return panel && panel->IsActiveSelf();
}

engine::Routine DeadEndPanel::LookAtTable() {
    float stuckFor = 0.0f;
    for (;;) {
        // Sleep is allowed only when no dead end is being timed; otherwise one found just before
        // the limit would never be told to an idle player.
        if (stuckFor == 0.0f && GetWorld().Time() - _lastChange > BusyAfterMoveSeconds) {
            co_await engine::NextInput{};
            // The input counts as a change even if no card moved, which buys another three seconds
            // of looking.
            OnTableChanged();
            continue;
        }
        co_await engine::Seconds{LookInterval};
        const bool stuck = Cards::DeadEnd::IsReached();
        if (IsShown()) {
            // A dead end can pass while the panel is up, and then the panel leaves by itself.
            if (!stuck) Hide();
            continue;
        }
        // Only a table the player could touch: not during the deal, an advertisement or a panel.
        const Core::InputManager* gate = Core::InputManager::Instance;
        // The dead end must hold without a break: a look that finds a move, or a closed gate, sets
        // the count back to 0. With looks 0.2 s apart and 0.4 s to settle, the second stuck look
        // in a row opens the panel.
        stuckFor = stuck && gate && gate->CanInput() ? stuckFor + LookInterval : 0.0f;
        if (stuckFor >= SettleTime) {
            stuckFor = 0.0f;
            Show();
        }
    }
}

void DeadEndPanel::OnTableChanged() { _lastChange = GetWorld().Time(); }

void DeadEndPanel::Show() {
    const Cards::DeckManager* deck = Deck();
    const Cards::DiscardSlot* discards = Discards();
    // Each offer is switched on or off before LayOutOffers, which goes by their active state.
    if (engine::UIRect* offer = MoreCardsOffer.Get()) offer->GetObject().SetActive(deck && deck->OffersRewardedCards());
    if (engine::UIRect* offer = DiscardOffer.Get()) offer->GetObject().SetActive(discards && discards->OffersRewardedDiscard());
    LayOutOffers();
    Hold(true);
    if (engine::SceneObject* panel = Panel.Get()) panel->SetActive(true);
}

void DeadEndPanel::Hide() {
    // Hide is called from the looks, the clicks, the level's end and deactivation, often with the
    // panel already away. Returning here keeps such calls from touching the gate.
    if (!IsShown()) return;
    Panel->SetActive(false);
    Hold(false);
}

void DeadEndPanel::LayOutOffers() {
    std::vector<engine::UIRect*> open;
    for (engine::UIRect* offer : {MoreCardsOffer.Get(), DiscardOffer.Get()})
        if (offer && offer->GetObject().IsActiveSelf()) open.push_back(offer);
    if (engine::SceneObject* caption = OfferCaption.Get()) caption->SetActive(!open.empty());
    if (open.empty()) return;
    // Centres the row on 0: one offer sits at 0, two sit at -235 and 235. Only x is changed, so
    // each offer keeps its own height.
    const float first = -0.5f * OfferSpacing * static_cast<float>(open.size() - 1);
    for (size_t i = 0; i < open.size(); ++i)
        open[i]->SetAnchoredPosition({first + OfferSpacing * static_cast<float>(i), open[i]->AnchoredPosition().y});
}

// Stopping the routine as well keeps the panel from opening over the end of the level.
void DeadEndPanel::OnLevelEnded() {
    _looking.Stop();
    Hide();
}

// The panel lets go of the table first: the deck and the slot ask only while it may be touched.
void DeadEndPanel::OnClickMoreCards() {
    Hide();
    if (Cards::DeckManager* deck = Deck()) deck->AskForRewardedCards();
}

// As with the deck cards, the hold is released before the slot is asked.
void DeadEndPanel::OnClickDiscard() {
    Hide();
    if (Cards::DiscardSlot* discards = Discards()) discards->AskForRewardedDiscard();
}

}  // namespace UI::InGame
