#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/levels/CardRecord.h"

namespace LevelTools {

// How alike two layouts are: the share of the smaller layout's card positions that the other
// layout also has, two positions being the same when they lie within SamePlace of each other.
// No two levels may share more than half.
class LayoutVariety {
public:
    static constexpr float SamePlace = 0.25f;
    static constexpr double MostShared = 0.5;

    static double Shared(const std::vector<CardRecord>& a, const std::vector<CardRecord>& b) {
        const std::vector<CardRecord>& small = a.size() <= b.size() ? a : b;
        const std::vector<CardRecord>& large = a.size() <= b.size() ? b : a;
        if (small.empty()) return 0.0;
        int shared = 0;
        for (const CardRecord& card : small)
            shared += std::any_of(large.begin(), large.end(), [&card](const CardRecord& other) {
                return std::hypot(card.InitPos.x - other.InitPos.x, card.InitPos.y - other.InitPos.y) <= SamePlace;
            });
        return static_cast<double>(shared) / small.size();
    }

    static bool TooAlike(const std::vector<CardRecord>& a, const std::vector<CardRecord>& b) { return Shared(a, b) > MostShared; }
};

}  // namespace LevelTools
