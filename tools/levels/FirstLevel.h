#pragma once
#include <optional>
#include <vector>

#include "tools/levels/CardSlot.h"
#include "tools/levels/LayoutFitter.h"
#include "tools/levels/LevelRecord.h"

namespace LevelTools {

// The first level, laid by hand: a leaning tower of 64, 32, 16, 8 and 4 with two 2s on
// top. Played with the one hand slot the guided merge leaves open, every card merges into
// the one before it (2 + 2 = 4, + 4 = 8, + 8 = 16 ...), and the fifth merge in a row earns
// the first wild card.
class FirstLevel {
public:
    static std::optional<LevelRecord> Build() {
        std::vector<CardSlot> slots;
        const int tower[] = {6, 5, 4, 3, 2};  // 64 at the bottom up to 4
        for (int k = 0; k < 5; ++k) {
            const float lean = (k % 2 == 0) ? -0.6f : 0.6f;
            slots.push_back({lean, 1.6f * k, k, k % 2 == 0 ? 4.0f : -4.0f});
        }
        slots.push_back({-1.8f, 8.8f, 5, 5.0f});
        slots.push_back({1.8f, 8.8f, 5, -5.0f});
        const std::optional<std::vector<CardRecord>> cards = LayoutFitter::Fit(slots);
        if (!cards) return std::nullopt;
        LevelRecord level;
        level.LevelIndex = 1;
        level.Cards = *cards;
        for (CardRecord& card : level.Cards) card.TypeID = card.LayerZ < 5 ? tower[card.LayerZ] : 1;
        return level;
    }
};

}  // namespace LevelTools
