#pragma once
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "tools/levels/CardSlot.h"

namespace LevelTools {

// Layouts drawn as figures: cards laid along a line (a spiral, a heart's outline, a ring, a
// staircase, letters, an arch, a zigzag), each card lying over the one before it, so the line
// is played from its top end back along the figure. A long figure for a large table is laid
// two or three cards deep. Figures that are mirror images are built as one half and its twin.
class FigureShapes {
public:
    using Line = std::vector<CardSlot>;  // points of a figure's line (Layer and Tilt unused)

    static std::vector<CardSlot> Spiral(int count, std::mt19937& random) {
        const float turns = Uniform(random, 1.3f, 1.8f), outer = Uniform(random, 7.0f, 7.8f);
        const float start = Uniform(random, 0.0f, 6.283f);
        Line line;
        for (int k = 0; k <= 200; ++k) {
            const float t = k / 200.0f, angle = start + t * turns * 6.283f, r = 1.6f + (outer - 1.6f) * t;
            line.push_back({r * std::cos(angle), 0.85f * r * std::sin(angle), 0, 0.0f});
        }
        return Along(line, count, false, random);
    }

    // The outline of a heart, from its point up both sides, ending in the dip between the lobes.
    static std::vector<CardSlot> Heart(int count, std::mt19937& random) {
        const float size = Uniform(random, 0.4f, 0.46f);
        Line half;
        for (int k = 0; k <= 100; ++k) {
            const float t = 3.14159f * (1.0f - k / 100.0f);  // from the point (t = pi) to the dip (t = 0)
            const float x = 16.0f * std::pow(std::sin(t), 3.0f);
            const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
            half.push_back({size * x, size * y, 0, 0.0f});
        }
        return Along(half, count, true, random);
    }

    // A ring and, for a large table, a smaller ring inside it lying lower.
    static std::vector<CardSlot> Ring(int count, std::mt19937& random) {
        const bool two = count >= 24;
        const float outer = Uniform(random, 6.6f, 7.4f);
        std::vector<CardSlot> out;
        const int outerCards = two ? count * 3 / 5 : count;
        for (const auto& [radius, cards, lift] : {std::tuple{outer, outerCards, 0}, std::tuple{outer * 0.5f, count - outerCards, -40}}) {
            if (cards <= 0) continue;
            Line half;
            for (int k = 0; k <= 60; ++k) {
                const float angle = -1.5708f + 3.14159f * k / 60.0f;  // bottom, round the right side, to the top
                half.push_back({radius * std::cos(angle), 0.9f * radius * std::sin(angle), 0, 0.0f});
            }
            for (CardSlot slot : Along(half, cards, true, random)) {
                slot.Layer += lift;
                out.push_back(slot);
            }
        }
        return out;
    }

    // Steps down from the top left to the bottom right, each step lying over the one above.
    static std::vector<CardSlot> Staircase(int count, std::mt19937& random) {
        const int steps = Pick(random, 4, 5);
        const float width = 14.0f, height = 12.0f, riser = Uniform(random, 0.55f, 0.75f);
        Line line;
        for (int s = 0; s < steps; ++s) {
            const float x0 = -width / 2 + s * width / steps, y0 = height / 2 - s * height / steps;
            line.push_back({x0, y0, 0, 0.0f});
            line.push_back({x0 + riser * width / steps, y0, 0, 0.0f});
            line.push_back({x0 + width / steps, y0 - height / steps, 0, 0.0f});
        }
        return Along(line, count, false, random);
    }

    // A letter of strokes: H, X, V, A or M, each stroke a line of cards.
    static std::vector<CardSlot> Letter(int count, std::mt19937& random) {
        const float w = Uniform(random, 6.5f, 7.3f), h = Uniform(random, 6.2f, 6.8f);
        std::vector<Line> strokes;  // right halves; the left halves are their twins
        switch (Pick(random, 0, 4)) {
            case 0: strokes = {{{w, -h}, {w, h}}, {{0, 0}, {w, 0}}}; break;                    // H
            case 1: strokes = {{{w, -h}, {0, 0}, {w, h}}}; break;                                // X
            case 2: strokes = {{{0, -h}, {w, h}}}; break;                                        // V
            case 3: strokes = {{{w, -h}, {0, h}}, {{0, -0.2f * h}, {0.6f * w, -0.2f * h}}}; break;  // A
            default: strokes = {{{w, -h}, {w, h}, {0, 0}}}; break;                               // M
        }
        float total = 0.0f;
        for (const Line& stroke : strokes) total += Length(stroke);
        std::vector<CardSlot> out;
        int left = count, layerBase = 0;
        for (size_t s = 0; s < strokes.size(); ++s) {
            const int cards = s + 1 == strokes.size() ? left : static_cast<int>(std::lround(count * Length(strokes[s]) / total));
            left -= cards;
            for (CardSlot slot : Along(strokes[s], cards, true, random)) {
                slot.Layer += layerBase;
                out.push_back(slot);
            }
            layerBase += 20;
        }
        return out;
    }

    // An arch over two piers, with a road of cards under it.
    static std::vector<CardSlot> Bridge(int count, std::mt19937& random) {
        const float span = Uniform(random, 6.6f, 7.3f), rise = Uniform(random, 5.0f, 6.0f);
        const int piers = std::clamp(count / 6, 1, 4), road = std::clamp(count / 5, 1, 4);
        Line arch;
        for (int k = 0; k <= 50; ++k) {
            const float angle = 1.5708f * k / 50.0f;  // from the top of the arch down to its foot
            arch.push_back({span * std::sin(angle), rise * std::cos(angle), 0, 0.0f});
        }
        std::vector<CardSlot> out = Along(arch, count - 2 * piers - 2 * road, true, random);
        for (CardSlot& slot : out) slot.Layer += 20;
        for (int k = 0; k < piers; ++k) Mirror(out, span, -1.2f - 0.45f * k, 19 - k, Uniform(random, -3.0f, 3.0f));
        for (int k = 0; k < road; ++k) Mirror(out, 1.7f + 3.3f * (k % 2), -4.6f - 0.5f * (k / 2), k, 2.0f);
        return out;
    }

    // A zigzag of three or four legs across the table.
    static std::vector<CardSlot> Zigzag(int count, std::mt19937& random) {
        const int legs = Pick(random, 3, 4);
        const float height = Uniform(random, 11.0f, 12.5f), width = Uniform(random, 13.0f, 14.0f);
        Line line;
        for (int k = 0; k <= legs; ++k)
            line.push_back({(k % 2 ? 0.5f : -0.5f) * width, height / 2 - k * height / legs, 0, 0.0f});
        return Along(line, count, false, random);
    }

private:
    // Neighbours along a line stand this far apart at most, so that each covers the next.
    static constexpr float MaxSpacing = 2.1f;
    static constexpr float PileDrift = 0.35f;

    static float Uniform(std::mt19937& random, float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    }
    static int Pick(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    static float Length(const Line& line) {
        float length = 0.0f;
        for (size_t k = 1; k < line.size(); ++k) length += std::hypot(line[k].X - line[k - 1].X, line[k].Y - line[k - 1].Y);
        return length;
    }

    // A card on (x, y) and its twin on (-x, y), tilted the other way; one card on the middle line.
    static void Mirror(std::vector<CardSlot>& out, float x, float y, int layer, float tilt) {
        if (std::fabs(x) < 1.8f) {
            out.push_back({0.0f, y, layer, 0.0f});
            return;
        }
        out.push_back({x, y, layer, tilt});
        out.push_back({-x, y, layer, -tilt});
    }

    // Count cards evenly along the line (its half when mirrored), piled deeper where the line is
    // too short for them; the first card of the line lies lowest.
    static std::vector<CardSlot> Along(const Line& line, int count, bool mirrored, std::mt19937& random) {
        std::vector<CardSlot> out;
        if (count <= 0 || line.size() < 2) return out;
        const float length = Length(line);
        const int wanted = mirrored ? (count + 1) / 2 : count;
        const int most = std::max(2, static_cast<int>(length / 1.6f) + 1);
        const int depth = (wanted + most - 1) / most;
        const int places = std::max(1, (wanted + depth - 1) / depth);
        const float spacing = places > 1 ? length / (places - 1) : 0.0f;
        if (places > 1 && spacing > MaxSpacing * 1.6f) return Along(Shortened(line, (places - 1) * MaxSpacing), count, mirrored, random);
        size_t segment = 1;
        float walked = 0.0f;
        for (int p = 0; p < places; ++p) {
            const float at = p * spacing;
            while (segment + 1 < line.size() &&
                   walked + std::hypot(line[segment].X - line[segment - 1].X, line[segment].Y - line[segment - 1].Y) < at) {
                walked += std::hypot(line[segment].X - line[segment - 1].X, line[segment].Y - line[segment - 1].Y);
                ++segment;
            }
            const CardSlot& a = line[segment - 1];
            const CardSlot& b = line[segment];
            const float piece = std::max(1e-4f, std::hypot(b.X - a.X, b.Y - a.Y));
            const float t = std::clamp((at - walked) / piece, 0.0f, 1.0f);
            const float x = a.X + t * (b.X - a.X), y = a.Y + t * (b.Y - a.Y);
            const float tilt = std::clamp(std::atan2(b.Y - a.Y, b.X - a.X) * 57.3f * 0.1f, -6.0f, 6.0f);
            for (int d = 0; d < depth; ++d) {
                const int layer = (p + 1) * depth - 1 - d;
                const float wobble = d == 0 ? tilt : tilt + ((d % 2) ? 1.0f : -1.0f) * Uniform(random, 1.0f, 2.0f);
                if (mirrored) Mirror(out, x, y + d * PileDrift, layer, wobble);
                else out.push_back({x, y + d * PileDrift, layer, wobble});
            }
        }
        return out;
    }

    // The line cut off once it has run that far.
    static Line Shortened(const Line& line, float length) {
        Line out{line.front()};
        float walked = 0.0f;
        for (size_t k = 1; k < line.size(); ++k) {
            const float piece = std::hypot(line[k].X - line[k - 1].X, line[k].Y - line[k - 1].Y);
            if (walked + piece >= length) {
                const float t = (length - walked) / std::max(piece, 1e-4f);
                out.push_back({line[k - 1].X + t * (line[k].X - line[k - 1].X), line[k - 1].Y + t * (line[k].Y - line[k - 1].Y), 0, 0.0f});
                return out;
            }
            walked += piece;
            out.push_back(line[k]);
        }
        return out;
    }
};

}  // namespace LevelTools
