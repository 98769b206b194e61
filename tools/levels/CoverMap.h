#pragma once
#include <utility>
#include <vector>

#include "tools/levels/CardRecord.h"
#include "tools/levels/TableGeometry.h"

namespace LevelTools {

// Which card lies on which: a card is covered by every card of a strictly higher layer whose
// box overlaps its own. Indices are positions in the level's card list.
class CoverMap {
public:
    explicit CoverMap(const std::vector<CardRecord>& cards) : _coveredBy(cards.size()), _covering(cards.size()) {
        for (size_t i = 0; i < cards.size(); ++i)
            for (size_t j = 0; j < cards.size(); ++j) {
                if (cards[j].LayerZ <= cards[i].LayerZ) continue;
                if (Depth(cards[i], cards[j]) > 0.0f) {
                    _coveredBy[i].push_back(static_cast<int>(j));
                    _covering[j].push_back(static_cast<int>(i));
                }
            }
    }

    // Covers as the game worked them out: for each card, the cards lying on it.
    explicit CoverMap(std::vector<std::vector<int>> coveredBy) : _coveredBy(std::move(coveredBy)), _covering(_coveredBy.size()) {
        for (size_t i = 0; i < _coveredBy.size(); ++i)
            for (int j : _coveredBy[i]) _covering[j].push_back(static_cast<int>(i));
    }

    static float Depth(const CardRecord& a, const CardRecord& b) {
        return TableGeometry::OverlapDepth(a.InitPos.x, a.InitPos.y, a.InitRot.z, b.InitPos.x, b.InitPos.y, b.InitRot.z);
    }

    int Count() const { return static_cast<int>(_coveredBy.size()); }
    // The cards lying on card i.
    const std::vector<int>& CoveredBy(int i) const { return _coveredBy[i]; }
    // The cards that card i lies on.
    const std::vector<int>& Covering(int i) const { return _covering[i]; }
    bool IsCoveredAtStart(int i) const { return !_coveredBy[i].empty(); }

    // Every card that has to leave the table before card i can open (all cards above it,
    // directly or through others).
    std::vector<int> Above(int i) const {
        std::vector<char> seen(_coveredBy.size(), 0);
        std::vector<int> out, todo = _coveredBy[i];
        while (!todo.empty()) {
            const int j = todo.back();
            todo.pop_back();
            if (seen[j]) continue;
            seen[j] = 1;
            out.push_back(j);
            todo.insert(todo.end(), _coveredBy[j].begin(), _coveredBy[j].end());
        }
        return out;
    }

private:
    std::vector<std::vector<int>> _coveredBy;
    std::vector<std::vector<int>> _covering;
};

}  // namespace LevelTools
