#pragma once
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "tools/levels/CardRecord.h"
#include "tools/levels/CardSlot.h"
#include "tools/levels/CoverMap.h"
#include "tools/levels/TableGeometry.h"

namespace LevelTools {

// Turns a shape into the table's cards: centred on the table, shrunk if it is too large,
// layers numbered from 0 without gaps, positions rounded as the file stores them, and the
// cards listed bottom layer first. Refuses a layout that the table would draw badly.
class LayoutFitter {
public:
    static constexpr float SmallestScale = 0.8f;

    static std::optional<std::vector<CardRecord>> Fit(const std::vector<CardSlot>& slots) {
        if (slots.empty()) return std::nullopt;
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const CardSlot& s : slots) {
            minX = std::min(minX, s.X);
            maxX = std::max(maxX, s.X);
            minY = std::min(minY, s.Y);
            maxY = std::max(maxY, s.Y);
        }
        const float width = TableGeometry::MaxX - TableGeometry::MinX;
        const float height = TableGeometry::MaxY - TableGeometry::MinY;
        const float scale = std::min({1.0f, width / std::max(maxX - minX, 1e-3f), height / std::max(maxY - minY, 1e-3f)});
        if (scale < SmallestScale) return std::nullopt;
        const float midX = 0.5f * (minX + maxX), midY = 0.5f * (minY + maxY);
        const float tableMidY = 0.5f * (TableGeometry::MinY + TableGeometry::MaxY);

        std::map<int, int> layers;
        for (const CardSlot& s : slots) layers[s.Layer] = 0;
        int next = 0;
        for (auto& [layer, index] : layers) index = next++;

        std::vector<CardRecord> cards;
        for (const CardSlot& s : slots) {
            CardRecord card;
            card.TypeID = 1;
            card.LayerZ = layers[s.Layer];
            card.InitPos = {Round((s.X - midX) * scale), Round((s.Y - midY) * scale + tableMidY),
                            Round(TableGeometry::RestingZ(card.LayerZ))};
            card.InitRot = {0.0f, 0.0f, Round(std::clamp(s.Tilt, -TableGeometry::MaxTilt, TableGeometry::MaxTilt))};
            cards.push_back(card);
        }
        std::stable_sort(cards.begin(), cards.end(), [](const CardRecord& a, const CardRecord& b) {
            if (a.LayerZ != b.LayerZ) return a.LayerZ < b.LayerZ;
            if (a.InitPos.y != b.InitPos.y) return a.InitPos.y < b.InitPos.y;
            return a.InitPos.x < b.InitPos.x;
        });
        if (!Clean(cards)) return std::nullopt;
        return cards;
    }

    // Every centre on the table, no two cards of one layer overlapping, no pair so close to
    // touching that the scene's test could go either way, and some card covering another.
    static bool Clean(const std::vector<CardRecord>& cards) {
        for (size_t i = 0; i < cards.size(); ++i) {
            if (!TableGeometry::InsideTable(cards[i].InitPos.x, cards[i].InitPos.y)) return false;
            for (size_t j = i + 1; j < cards.size(); ++j) {
                const float depth = CoverMap::Depth(cards[i], cards[j]);
                if (cards[i].LayerZ == cards[j].LayerZ && depth > 0.0f) return false;
                if (std::fabs(depth) < TableGeometry::AmbiguousDepth) return false;
            }
        }
        return true;
    }

private:
    static float Round(float v) { return std::round(v * 100.0f) / 100.0f + 0.0f; }
};

}  // namespace LevelTools
