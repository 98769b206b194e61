#pragma once
#include <algorithm>
#include <random>
#include <vector>

#include "tools/levels/CardRecord.h"
#include "tools/levels/CardRole.h"
#include "tools/levels/CardType.h"
#include "tools/levels/CoverMap.h"

namespace LevelTools {

// Writes the values of a layout's fixed cards by playing the level once in the designer's
// head: the cards are taken in an order the covers allow, and each fixed card gets a value
// that either merges into the hand or starts a new slot, while a few slots stay free. The
// plan keeps the hand a run of values (2, 4, 8 ...) that one small card can fold up, so the
// table's own cards stay small and the values climb in the hand. A card of drawn value
// blocks a slot for a while and is never counted on for a merge.
class ValuePlanner {
public:
    struct Style {
        int Slots = 4;
        int ReserveSlots = 1;
        double MergeChance = 0.7;
        int LargestNew = 4;  // largest type a card that starts a slot may have
        int BlockedFor = 8;  // cards a card of drawn value keeps its slot blocked in the plan
    };

    static bool Plan(std::vector<CardRecord>& cards, const std::vector<CardRole>& roles, const CoverMap& covers,
                     const Style& style, std::mt19937& random) {
        std::vector<int> hand;     // types of the planned cards in the hand
        std::vector<int> blocked;  // for each blocked slot, the cards left until it is free again
        for (int card : PlayOrder(covers, random)) {
            const CardRole role = roles[card];
            if (role == CardRole::Hammer || role == CardRole::Bomb || role == CardRole::Wild) continue;
            for (int& left : blocked) --left;
            blocked.erase(std::remove(blocked.begin(), blocked.end(), 0), blocked.end());
            const int slots = style.Slots - static_cast<int>(blocked.size());
            if (role != CardRole::Fixed) {
                blocked.push_back(style.BlockedFor);
                if (static_cast<int>(hand.size() + 1) > slots) return false;
                continue;
            }
            const int type = ChooseType(hand, slots, style, random);
            if (type == 0) return false;
            cards[card].TypeID = type;
            Absorb(hand, type);
            if (static_cast<int>(hand.size()) > slots) return false;
        }
        return true;
    }

private:
    // A random order in which every card comes after all the cards lying on it.
    static std::vector<int> PlayOrder(const CoverMap& covers, std::mt19937& random) {
        const int n = covers.Count();
        std::vector<int> left(n), order, open;
        for (int i = 0; i < n; ++i) {
            left[i] = static_cast<int>(covers.CoveredBy(i).size());
            if (left[i] == 0) open.push_back(i);
        }
        while (!open.empty()) {
            const size_t pick = std::uniform_int_distribution<size_t>(0, open.size() - 1)(random);
            const int card = open[pick];
            open.erase(open.begin() + static_cast<long>(pick));
            order.push_back(card);
            for (int j : covers.Covering(card))
                if (--left[j] == 0) open.push_back(j);
        }
        return order;
    }

    // The card goes into the hand: equal cards merge, and the result merges on while the
    // hand holds its equal; a 2048 leaves the hand.
    static void Absorb(std::vector<int>& hand, int type) {
        for (;;) {
            const auto same = std::find(hand.begin(), hand.end(), type);
            if (same == hand.end()) break;
            hand.erase(same);
            if (++type == CardType::Complete) return;
        }
        hand.push_back(type);
    }

    static int ChooseType(const std::vector<int>& hand, int slots, const Style& style, std::mt19937& random) {
        std::uniform_real_distribution<double> chance(0.0, 1.0);
        const int free = slots - static_cast<int>(hand.size());
        const bool canStart = free > style.ReserveSlots || (free > 0 && hand.empty());
        const bool canMerge = !hand.empty();
        if (!canStart && !canMerge) return 0;
        const int smallest = hand.empty() ? 0 : *std::min_element(hand.begin(), hand.end());
        if (canMerge && (!canStart || chance(random) < style.MergeChance)) {
            // Merging into the smallest card can fold the whole run up.
            std::vector<double> weights;
            for (int type : hand) weights.push_back(type == smallest ? 3.0 : 1.0);
            return hand[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random)];
        }
        // One below the smallest card lengthens the run; one below another card feeds it.
        const double roll = chance(random);
        if (smallest > CardType::First && smallest <= style.LargestNew + 3 && roll < 0.5) return smallest - 1;
        if (!hand.empty() && roll < 0.7) {
            const int feeder = hand[std::uniform_int_distribution<size_t>(0, hand.size() - 1)(random)] - 1;
            if (feeder >= CardType::First && feeder <= style.LargestNew + 2 &&
                std::find(hand.begin(), hand.end(), feeder) == hand.end())
                return feeder;
        }
        std::vector<double> weights;
        for (int type = CardType::First; type <= style.LargestNew; ++type) weights.push_back(1.0 / type);
        return CardType::First + static_cast<int>(std::discrete_distribution<size_t>(weights.begin(), weights.end())(random));
    }
};

}  // namespace LevelTools
