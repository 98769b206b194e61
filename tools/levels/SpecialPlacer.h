#pragma once
#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "tools/levels/CardRecord.h"
#include "tools/levels/CardRole.h"
#include "tools/levels/CoverMap.h"
#include "tools/levels/LevelBlueprint.h"

namespace LevelTools {

// Chooses which places of a layout hold the blueprint's special cards and cards of drawn
// value. Bombs, frozen cards and wild cards lie under a few cards; a hammer never lies above
// or below the card it is meant to free, since neither could then leave the table.
class SpecialPlacer {
public:
    // LateBias > 0 pushes cards of drawn value towards the bottom of the piles, where they
    // turn up late and the hand has room for them.
    static bool Place(std::vector<CardRecord>& cards, const CoverMap& covers, const LevelBlueprint& blueprint,
                      int randomCards, double lateBias, std::mt19937& random, std::vector<CardRole>& roles) {
        const int n = static_cast<int>(cards.size());
        roles.assign(n, CardRole::Fixed);
        std::vector<std::set<int>> above(n);
        for (int i = 0; i < n; ++i) {
            const std::vector<int> list = covers.Above(i);
            above[i] = std::set<int>(list.begin(), list.end());
        }
        auto depth = [&](int i) { return static_cast<int>(above[i].size()); };
        auto free = [&](int i) { return roles[i] == CardRole::Fixed && cards[i].FrozenCount == 0; };

        for (int b = 0; b < blueprint.Bombs; ++b) {
            const int bomb = Choose(n, random, [&](int i) { return free(i) && depth(i) >= 2 && depth(i) <= 6; });
            if (bomb < 0) return false;
            roles[bomb] = CardRole::Bomb;
            const int spare = std::uniform_int_distribution<int>(blueprint.BombSpareLow, blueprint.BombSpareHigh)(random);
            cards[bomb].RemainingMoves = std::clamp(depth(bomb) + 2 + spare, 8, 30);
        }
        for (int f = 0; f < blueprint.Frozen; ++f) {
            const int frozen = Choose(n, random, [&](int i) { return free(i) && depth(i) >= 1 && depth(i) <= 6; });
            if (frozen < 0) return false;
            cards[frozen].FrozenCount = f < blueprint.DoubleIced ? 2 : 1;
            for (int h = 0; h < cards[frozen].FrozenCount; ++h) {
                const int hammer = Choose(n, random, [&](int i) {
                    return free(i) && depth(i) <= 6 && !above[i].count(frozen) && !above[frozen].count(i);
                });
                if (hammer < 0) return false;
                roles[hammer] = CardRole::Hammer;
            }
        }
        for (int w = 0; w < blueprint.Wild; ++w) {
            const int wild = Choose(n, random, [&](int i) { return free(i) && depth(i) >= 1 && depth(i) <= 8; });
            if (wild < 0) return false;
            roles[wild] = CardRole::Wild;
        }
        for (int a = 0; a < blueprint.Ascending + blueprint.Descending; ++a) {
            const int stepper = Choose(n, random, free);
            if (stepper < 0) return false;
            roles[stepper] = a < blueprint.Ascending ? CardRole::Ascending : CardRole::Descending;
        }
        for (int r = 0; r < randomCards; ++r) {
            std::vector<double> weights(n, 0.0);
            for (int i = 0; i < n; ++i)
                if (free(i)) weights[i] = std::pow(1.0 + depth(i), lateBias);
            if (*std::max_element(weights.begin(), weights.end()) <= 0.0) return false;
            roles[std::discrete_distribution<int>(weights.begin(), weights.end())(random)] = CardRole::Random;
        }
        for (int i = 0; i < n; ++i) {
            cards[i].TypeID = TypeOfRole(roles[i]);
            cards[i].IsWildCard = roles[i] == CardRole::Wild;
        }
        return true;
    }

private:
    // A place drawn evenly from those that pass the test, or -1 when none does.
    template <typename Test>
    static int Choose(int n, std::mt19937& random, Test test) {
        std::vector<int> candidates;
        for (int i = 0; i < n; ++i)
            if (test(i)) candidates.push_back(i);
        if (candidates.empty()) return -1;
        return candidates[std::uniform_int_distribution<size_t>(0, candidates.size() - 1)(random)];
    }
};

}  // namespace LevelTools
