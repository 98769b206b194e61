#include "game/cards/DeadEnd.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/cards/Card.h"
#include "game/cards/CardList.h"
#include "game/cards/CardManager.h"
#include "game/cards/DeckManager.h"
#include "game/cards/DiscardSlot.h"
#include "game/cards/HandSlot.h"
#include "game/cards/HandSlotManager.h"
#include "game/cards/WildCardSlot.h"
#include "game/progress/PlayerManager.h"

namespace Cards {

namespace {

bool CanPickUp(const Card& card) { return !card.IsClosed && !card.GetIsInputLocked() && card.ThisCardPlace != CardPlace::Destroyed; }

// A face-up card the player may carry into the hand: a numbered one (hammers and bombs act on
// their own, a wild card on the table flies to the deck).
bool CanCarry(const Card& card) { return card.TypeID >= 1 && card.TypeID <= CardList::LargestRestingID && CanPickUp(card); }

bool InPlay(const engine::Component* component) { return component && component->IsActiveAndEnabled(); }

// The hand slots that take cards, and what lies in them.
struct Hand {
    int Empty = 0;
    std::vector<const Card*> Cards;
};

Hand ReadHand() {
    Hand hand;
    const HandSlotManager* row = HandSlotManager::Instance;
    if (!row || !row->GetObject().IsActiveInHierarchy()) return hand;
    for (const auto& entry : row->GetHandSlots()) {
        const HandSlot* slot = entry.Get();
        if (!slot || slot->GetIsLocked()) continue;
        if (const Card* card = slot->GetCurrentCard()) hand.Cards.push_back(card);
        else ++hand.Empty;
    }
    return hand;
}

// The face-up cards of the table and the deck's playable open card.
std::vector<const Card*> CarriableCards(const CardManager& cards) {
    std::vector<const Card*> carriable;
    for (const auto& entry : cards.CardsInTable)
        if (const Card* card = entry.Get(); card && card->ThisCardPlace == CardPlace::InTable && CanCarry(*card))
            carriable.push_back(card);
    if (const DeckManager* deck = cards.DeckManager.Get(); InPlay(deck) && !deck->IsDisabled())
        if (const Card* top = deck->GetCurrentOpenCard(); top && top->ThisCardPlace == CardPlace::InDeck && CanCarry(*top))
            carriable.push_back(top);
    return carriable;
}

// A card dropped on a hand card merges when the values are the same and the hand card is free.
bool Merges(const Card& dropped, const Card& onto) { return dropped.TypeID == onto.TypeID && !onto.GetIsInputLocked(); }

bool HandCardMerges(const Hand& hand) {
    for (const Card* a : hand.Cards)
        for (const Card* b : hand.Cards)
            if (a != b && CanPickUp(*a) && Merges(*a, *b)) return true;
    return false;
}

bool DeckCanOpen(const CardManager& cards) {
    const DeckManager* deck = cards.DeckManager.Get();
    if (!InPlay(deck) || deck->IsDisabled()) return false;
    const auto& row = deck->GetClosedCardsInDeck();
    return std::any_of(row.begin(), row.end(), [](const engine::Ref<Card>& card) { return card && card->IsClosed; });
}

bool DiscardCanBeSpent(const CardManager& cards, const Hand& hand, bool anyCarriable) {
    const Core::PlayerManager* player = Core::PlayerManager::Instance;
    if (!InPlay(cards.DiscardSlot.Get()) || !player || player->GetDiscards() <= 0) return false;
    return anyCarriable || std::any_of(hand.Cards.begin(), hand.Cards.end(), [](const Card* card) { return CanPickUp(*card); });
}

bool WildCardCanBeSpent(const CardManager& cards, const Hand& hand) {
    const WildCardSlot* slot = cards.WildCardSlot.Get();
    if (!InPlay(slot) || slot->IsDisabled()) return false;
    const auto& waiting = slot->GetCurrentWildCards();
    const bool anyWaiting = std::any_of(waiting.begin(), waiting.end(), [](const engine::Ref<Card>& card) {
        return card && card->ThisCardPlace == CardPlace::WildCardSlot && !card->GetIsInputLocked();
    });
    // A wild card raises a numbered hand card by one value.
    return anyWaiting && std::any_of(hand.Cards.begin(), hand.Cards.end(), [](const Card* card) {
               return card->TypeID >= 1 && card->TypeID <= CardList::LargestRestingID && !card->GetIsInputLocked();
           });
}

}  // namespace

bool DeadEnd::IsReached() {
    const CardManager* cards = CardManager::Instance;
    // An empty table is a won level, not a dead end.
    if (!cards || cards->CardsInTable.empty()) return false;
    const Hand hand = ReadHand();
    const std::vector<const Card*> carriable = CarriableCards(*cards);
    if (!carriable.empty() && hand.Empty > 0) return false;
    for (const Card* card : carriable)
        for (const Card* inHand : hand.Cards)
            if (Merges(*card, *inHand)) return false;
    if (HandCardMerges(hand) || DeckCanOpen(*cards)) return false;
    if (DiscardCanBeSpent(*cards, hand, !carriable.empty()) || WildCardCanBeSpent(*cards, hand)) return false;
    return true;
}

}  // namespace Cards
