/*
 * Takes a snapshot of the running level and turns moves on that snapshot into points to touch.
 * Read makes the view and hands it to one reader each for the table, the hand, the deck and the
 * helpers; a reader whose part is out of play leaves the defaults standing. The objects come from
 * the CardManager if there is one, otherwise from a search of the world. GestureOf uses only
 * stored positions, so a move must be paired with the view it was chosen from.
 */
#include "game/cards/moves/TableView.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/cards/Card.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardList.h"
#include "game/cards/DeckManager.h"
#include "game/cards/DiscardSlot.h"
#include "game/cards/HandSlot.h"
#include "game/cards/HandSlotManager.h"
#include "game/cards/WildCardSlot.h"
#include "game/cards/components/bomb/BombCardCounter.h"
#include "game/core/InputManager.h"
#include "game/progress/PlayerManager.h"

namespace Cards {

namespace {


constexpr int BombTypeID = 14;

bool CanPickUp(const Card& card) { return !card.IsClosed && !card.GetIsInputLocked() && card.ThisCardPlace != Cards::CardPlace::Destroyed; }

// Narrower than CanPickUp: types outside 1 to LargestRestingID still count as cards on the table,
// but are not listed as open.
bool Movable(const Card& card) { return card.TypeID >= 1 && card.TypeID <= Cards::CardList::LargestRestingID && CanPickUp(card); }

// CardsAbove can name cards that are gone or have left the table, so each entry is checked again
// and only covers still lying there count.
std::vector<const Card*> LiveCovers(const Card& card) {
    std::vector<const Card*> covers;
    for (const auto& above : card.CardsAbove)
        if (const Card* c = above.Get(); c && c->ThisCardPlace == Cards::CardPlace::InTable) covers.push_back(c);
    return covers;
}

// The level's registry of table cards; the tutorial's lessons keep none, so there it is the
// cards lying on the table.
std::vector<const Card*> TableCards(const Cards::CardManager* cards) {
    std::vector<const Card*> onTable;
    if (cards) {
        for (const auto& entry : cards->CardsInTable)
            if (const Card* card = entry.Get()) onTable.push_back(card);
    } else {
        for (const Card* card : engine::World::Current().FindObjectsOfType<Card>())
            if (card->ThisCardPlace == Cards::CardPlace::InTable) onTable.push_back(card);
    }
    return onTable;
}

void ReadTable(const std::vector<const Card*>& onTable, TableView& view) {
    // Counts closed and locked cards too, before the filter below, so this number can be larger
    // than the size of Open.
    view.CardsOnTable = static_cast<int>(onTable.size());
    for (const Card* card : onTable) {
        if (!Movable(*card)) continue;
        TableView::TableCard seen;
        seen.Value = card->TypeID;
        seen.At = card->MyTransform->Position();
        for (const Card* other : onTable) {
            // Covering is recorded on the covered card, so finding what this card lies on means
            // searching the covers of the other table cards.
            const std::vector<const Card*> covers = LiveCovers(*other);
            if (std::find(covers.begin(), covers.end(), card) == covers.end()) continue;
            // Only a sole cover earns the point: with two cards on a closed one, neither counts
            // it, and once one of them leaves, the other gets 1.
            if (covers.size() == 1 && other->IsClosed) ++seen.Uncovers;
            if (other->TypeID != BombTypeID) continue;
            if (const auto* bomb = other->GetComponent<Cards::CardComponents::BombCards::BombCardCounter>()) {
                const int left = bomb->GetRemainingMoves();
                // A stored 0 means no bomb found yet, so the first count is taken as it is and
                // later ones only lower it: 5 and then 3 leaves 3. A bomb counts for each open
                // card on it, even when others cover it as well.
                seen.BombMovesLeft = seen.BombMovesLeft == 0 ? left : std::min(seen.BombMovesLeft, left);
            }
        }
        view.Open.push_back(seen);
    }
}

// Fills Hand in the row's order, skipping missing entries; the From and To of a TableMove index
// this list.
void ReadHand(TableView& view) {
    const Cards::HandSlotManager* row = Cards::HandSlotManager::Instance;
    if (!row || !row->GetObject().IsActiveInHierarchy()) return;
    for (const auto& entry : row->GetHandSlots()) {
        const Cards::HandSlot* slot = entry.Get();
        if (!slot) continue;
        TableView::HandSlot seen;
        seen.At = slot->GetTransform().Position();
        seen.Locked = slot->GetIsLocked();
        if (const Card* card = slot->GetCurrentCard()) {
            seen.Value = card->TypeID;
            // Taking a merge only needs the card's input to be unlocked, while giving the card
            // away also needs it to be face up and not destroyed.
            seen.CanTake = !card->GetIsInputLocked();
            seen.CanGive = CanPickUp(*card);
        }
        view.Hand.push_back(seen);
    }
}

void ReadDeck(const Cards::DeckManager* deck, TableView& view) {
    if (!deck || deck->IsDisabled() || !deck->GetObject().IsActiveInHierarchy()) return;
    view.DeckInPlay = true;
    // Half a deck width along the deck's own x axis, passed through its transform so the point
    // follows the deck wherever it is laid out.
    view.DeckTapAt = deck->GetTransform().TransformPoint({Cards::DeckManager::DeckWidth / 2, 0.0f, 0.0f});
    for (const auto& card : deck->GetClosedCardsInDeck()) view.DeckClosed += card && card->IsClosed;
    // CanPickUp is used instead of Movable, so the type is not limited here and a wild card can be
    // the top, a case MoveChooser handles. A card that no longer belongs to the deck leaves
    // DeckTop at 0.
    if (const Card* top = deck->GetCurrentOpenCard(); top && CanPickUp(*top) && top->ThisCardPlace == Cards::CardPlace::InDeck) {
        view.DeckTop = top->TypeID;
        view.DeckTopAt = top->MyTransform->Position();
    }
}

void ReadHelpers(const Cards::WildCardSlot* wildCardSlot, const Cards::DiscardSlot* discardSlot, TableView& view) {
    if (const Cards::WildCardSlot* slot = wildCardSlot; slot && !slot->IsDisabled() && slot->IsActiveAndEnabled()) {
        for (const auto& card : slot->GetCurrentWildCards())
            view.WildCards += card && card->ThisCardPlace == Cards::CardPlace::WildCardSlot && !card->GetIsInputLocked();
        view.WildCardAt = slot->GetTransform().Position();
    }
    // The number of discards is held by the PlayerManager, so without one the slot is treated as
    // out of play.
    if (const Cards::DiscardSlot* slot = discardSlot; slot && slot->IsActiveAndEnabled() && Core::PlayerManager::Instance) {
        view.DiscardInPlay = true;
        view.Discards = Core::PlayerManager::Instance->GetDiscards();
        view.DiscardAt = slot->GetTransform().Position();
    }
}

}  // namespace

TableView::Gesture TableView::GestureOf(const TableMove& move) const {
    // The checked at() throws std::out_of_range for an index the view doesn't have, including the
    // -1 of an unset field, which becomes a huge size_t.
    const auto open = [this](int card) { return Open.at(static_cast<size_t>(card)).At; };
    const auto slot = [this](int place) { return Hand.at(static_cast<size_t>(place)).At; };
    switch (move.What) {
        case TableMove::Kind::TableToSlot: return {open(move.Card), slot(move.To)};
        case TableMove::Kind::DeckToSlot: return {DeckTopAt, slot(move.To)};
        case TableMove::Kind::HandToSlot: return {slot(move.From), slot(move.To)};
        case TableMove::Kind::WildToSlot: return {WildCardAt, slot(move.To)};
        case TableMove::Kind::TapDeck: return {DeckTapAt, DeckTapAt, true};
        case TableMove::Kind::DiscardTable: return {open(move.Card), DiscardAt};
        case TableMove::Kind::DiscardHand: return {slot(move.From), DiscardAt};
    }
    return {DeckTapAt, DeckTapAt, true};
}

TableView TableView::Read() {
    TableView view;
    const Core::InputManager* gate = Core::InputManager::Instance;
    if (!gate) return view;
    // Only recorded, not acted on: the table is read even while input is shut, so a caller has to
    // check CanInput before playing a move.
    view.CanInput = gate->CanInput();
    const Cards::CardManager* cards = Cards::CardManager::Instance;
    const engine::World& world = engine::World::Current();
    ReadTable(TableCards(cards), view);
    ReadHand(view);
    ReadDeck(cards ? cards->DeckManager.Get() : world.FindObjectOfType<Cards::DeckManager>(), view);
    ReadHelpers(cards ? cards->WildCardSlot.Get() : world.FindObjectOfType<Cards::WildCardSlot>(),
                cards ? cards->DiscardSlot.Get() : world.FindObjectOfType<Cards::DiscardSlot>(), view);
    return view;
}

}  // namespace Cards
