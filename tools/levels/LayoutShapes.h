#pragma once
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "tools/levels/CardSlot.h"
#include "tools/levels/FigureShapes.h"

namespace LevelTools {

// The table layouts a level can take. Each shape is mirrored about the table's middle (a
// card on the left has its twin on the right, tilted the other way) and built around the
// origin; LayoutFitter then centres it on the table. Sizes are picked to come close to the
// number of cards asked for.
class LayoutShapes {
public:
    enum class Shape {
        Pyramid, Tripeaks, Rows, Diamond, Towers, Fan, Piles, Cross, Chevron,
        Spiral, Heart, Ring, Staircase, Letter, Bridge, Zigzag
    };
    // The order in which levels take their turns with the shapes.
    static constexpr Shape All[] = {Shape::Pyramid, Shape::Heart,    Shape::Rows,   Shape::Spiral, Shape::Fan,
                                    Shape::Bridge,  Shape::Diamond,  Shape::Letter, Shape::Towers, Shape::Zigzag,
                                    Shape::Chevron, Shape::Ring,     Shape::Piles,  Shape::Staircase, Shape::Cross,
                                    Shape::Tripeaks};

    static const char* Name(Shape shape) {
        switch (shape) {
            case Shape::Pyramid: return "pyramid";
            case Shape::Tripeaks: return "upturned pyramid";
            case Shape::Rows: return "rows";
            case Shape::Diamond: return "diamond";
            case Shape::Towers: return "towers";
            case Shape::Fan: return "fans";
            case Shape::Piles: return "piles";
            case Shape::Cross: return "cross";
            case Shape::Chevron: return "chevrons";
            case Shape::Spiral: return "spiral";
            case Shape::Heart: return "heart";
            case Shape::Ring: return "rings";
            case Shape::Staircase: return "staircase";
            case Shape::Letter: return "letter";
            case Shape::Bridge: return "bridge";
            case Shape::Zigzag: return "zigzag";
        }
        return "?";
    }

    // Whether the shape can carry that many cards: the cross holds a small table only.
    // Whether the shape can carry that many cards: the cross holds a small table only, and a
    // figure needs enough cards to be seen.
    static bool Carries(Shape shape, int count) {
        if (shape == Shape::Cross) return count <= 18;
        if (shape >= Shape::Spiral) return count >= 12;
        return true;
    }

    static std::vector<CardSlot> Build(Shape shape, int count, std::mt19937& random) {
        switch (shape) {
            case Shape::Pyramid: return Pyramid(count, random, false);
            case Shape::Tripeaks: return Pyramid(count, random, true);
            case Shape::Rows: return Rows(count, random);
            case Shape::Diamond: return Diamond(count, random);
            case Shape::Towers: return Towers(count, random);
            case Shape::Fan: return Fans(count, random);
            case Shape::Piles: return Piles(count, random);
            case Shape::Cross: return Cross(count, random);
            case Shape::Chevron: return Chevrons(count, random);
            case Shape::Spiral: return FigureShapes::Spiral(count, random);
            case Shape::Heart: return FigureShapes::Heart(count, random);
            case Shape::Ring: return FigureShapes::Ring(count, random);
            case Shape::Staircase: return FigureShapes::Staircase(count, random);
            case Shape::Letter: return FigureShapes::Letter(count, random);
            case Shape::Bridge: return FigureShapes::Bridge(count, random);
            case Shape::Zigzag: return FigureShapes::Zigzag(count, random);
        }
        return {};
    }

private:
    // Neighbours in one layer stand this far apart, so that even tilted they do not touch.
    static constexpr float Step = 3.4f;
    static constexpr float PileDrift = 0.35f;  // each card deeper in a pile peeks out this much higher

    // How badly a size suits the number of cards asked for: the count first, then deep piles.
    static int Misfit(int cards, int depth, int count) { return 4 * std::abs(cards - count) + depth; }

    static float Uniform(std::mt19937& random, float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    }
    static int Pick(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    // A card at (x, y) and its mirror twin at (-x, y); a card on the middle line stays alone.
    static void AddMirrored(std::vector<CardSlot>& out, float x, float y, int layer, float tilt) {
        if (std::fabs(x) < 0.01f) {
            out.push_back({0.0f, y, layer, 0.0f});
            return;
        }
        out.push_back({-x, y, layer, tilt});
        out.push_back({x, y, layer, -tilt});
    }

    // A pile of depth cards on (x, y): the top card lies at layer top, those under it peek out.
    static void AddPile(std::vector<CardSlot>& out, float x, float y, int top, int depth, float tilt, std::mt19937& random) {
        for (int k = 0; k < depth; ++k) {
            const float wobble = k == 0 ? tilt : tilt + ((k % 2) ? 1.0f : -1.0f) * Uniform(random, 1.0f, 2.5f);
            AddMirrored(out, x, y + k * PileDrift, top - k, std::clamp(wobble, -8.0f, 8.0f));
        }
    }

    // Rows of Step-spaced cards, each row one card wider than the one above it, the rows
    // overlapping by half a card. A pyramid opens from its tip; an upturned one from its base.
    static std::vector<CardSlot> Pyramid(int count, std::mt19937& random, bool upturned) {
        int best = 1 << 30, bestTop = 1, bestRows = 2, bestDepth = 1;
        for (int top = 1; top <= 3; ++top)
            for (int rows = 2; top + rows - 1 <= 5 && rows <= 5; ++rows)
                for (int depth = 1; depth <= 4; ++depth) {
                    const int cards = depth * rows * (2 * top + rows - 1) / 2;
                    if (Misfit(cards, depth, count) < best) {
                        best = Misfit(cards, depth, count);
                        bestTop = top;
                        bestRows = rows;
                        bestDepth = depth;
                    }
                }
        const float dy = Uniform(random, 2.3f, 3.1f);
        const float tilt = Uniform(random, 1.5f, 4.0f);
        std::vector<CardSlot> out;
        for (int r = 0; r < bestRows; ++r) {
            const int width = bestTop + r;
            const int rank = upturned ? r : bestRows - 1 - r;
            for (int k = 0; k < (width + 1) / 2; ++k) {
                const float x = (width - 1) * 0.5f * Step - k * Step;
                AddPile(out, x, -r * dy, (rank + 1) * bestDepth - 1, bestDepth, tilt * (x > 0 ? 1.0f : 0.0f), random);
            }
        }
        return out;
    }

    // A tableau: rows of cards, each row lying over the lower half of the row above it.
    static std::vector<CardSlot> Rows(int count, std::mt19937& random) {
        const bool staggered = Pick(random, 0, 1) == 1;
        int best = 1 << 30, bestWidth = 3, bestRows = 2, bestDepth = 1;
        for (int width = 3; width <= 5; ++width)
            for (int rows = 2; rows <= 5; ++rows)
                for (int depth = 1; depth <= 3; ++depth) {
                    const int cards = depth * (rows * width - (staggered ? rows / 2 : 0));
                    if (Misfit(cards, depth, count) < best) {
                        best = Misfit(cards, depth, count);
                        bestWidth = width;
                        bestRows = rows;
                        bestDepth = depth;
                    }
                }
        const float dy = Uniform(random, 2.6f, 3.4f);
        const float tilt = Uniform(random, 1.0f, 3.5f);
        const bool downward = Pick(random, 0, 1) == 1;  // the bottom row lies on top, or the top row
        std::vector<CardSlot> out;
        for (int r = 0; r < bestRows; ++r) {
            const int width = bestWidth - ((staggered && r % 2 == 1) ? 1 : 0);
            const int rank = downward ? r : bestRows - 1 - r;
            for (int k = 0; k < (width + 1) / 2; ++k) {
                const float x = (width - 1) * 0.5f * Step - k * Step;
                AddPile(out, x, -r * dy, (rank + 1) * bestDepth - 1, bestDepth, x > 0 ? tilt : 0.0f, random);
            }
        }
        return out;
    }

    // Rows of 1, 2 ... k ... 2, 1 cards; either the middle row lies on top and the diamond
    // opens from its waist, or it opens from the top tip down.
    static std::vector<CardSlot> Diamond(int count, std::mt19937& random) {
        int bestK = 2, bestDepth = 1, best = 1 << 30;
        for (int k = 2; k <= 5; ++k)
            for (int depth = 1; depth <= 3; ++depth)
                if (Misfit(depth * k * k, depth, count) < best) {
                    best = Misfit(depth * k * k, depth, count);
                    bestK = k;
                    bestDepth = depth;
                }
        const int rows = 2 * bestK - 1;
        const float dy = std::min(3.0f, 14.5f / std::max(rows - 1, 1));
        const bool waist = Pick(random, 0, 1) == 1;
        const float tilt = Uniform(random, 1.5f, 4.0f);
        std::vector<CardSlot> out;
        for (int r = 0; r < rows; ++r) {
            const int width = bestK - std::abs(r - (bestK - 1));
            // From the waist the rows step down alternately above and below, so no two rows
            // share a layer.
            const int distance = std::abs(r - (bestK - 1));
            const int rank = waist ? rows - 1 - 2 * distance + (r > bestK - 1 ? 1 : 0) : rows - 1 - r;
            for (int k = 0; k < (width + 1) / 2; ++k) {
                const float x = (width - 1) * 0.5f * Step - k * Step;
                AddPile(out, x, -r * dy, (rank + 1) * bestDepth - 1, bestDepth, x > 0 ? tilt : 0.0f, random);
            }
        }
        return out;
    }

    // Two or three towers of cards climbing up the table, each card lying on the one below,
    // with a bridge of two cards across the tops of neighbouring towers.
    static std::vector<CardSlot> Towers(int count, std::mt19937& random) {
        const int towers = count >= 14 && Pick(random, 0, 1) == 1 ? 3 : 2;
        const int bridge = count >= 10 ? 2 : 0;
        const int perTower = std::max(2, (count - bridge + towers / 2) / towers);
        const int columns = towers == 2 && perTower > 10 ? 2 : 1;
        const int height = std::max(2, perTower / columns);
        const float dy = std::min(Uniform(random, 1.1f, 1.5f), 11.0f / std::max(height - 1, 1));
        const float apart = towers == 3 ? 5.6f : Uniform(random, 4.4f, 5.2f);
        std::vector<CardSlot> out;
        for (int t = 0; t < (towers + 1) / 2; ++t) {
            const float centre = towers == 3 ? (1 - t) * apart : apart;
            for (int c = 0; c < columns; ++c) {
                const float x = centre + (columns == 2 ? (c == 0 ? -0.5f : 0.5f) * Step : 0.0f);
                for (int h = 0; h < height; ++h) {
                    const float lean = (h % 2 ? 1.0f : -1.0f) * Uniform(random, 1.0f, 3.0f);
                    AddMirrored(out, x, h * dy, h, std::fabs(x) < 0.01f ? 0.0f : lean);
                }
            }
        }
        // The bridge lies lower than the tower tops, so it holds down the upper cards of both.
        if (bridge > 0) {
            const float x = towers == 3 ? 0.5f * apart : apart - (columns == 2 ? 3.6f : 1.9f);
            AddMirrored(out, x, (height - 1) * dy - 1.2f, height, 2.0f);
        }
        return out;
    }

    // Rows of fanned cards turned outward, each fan highest in its middle or at both ends.
    static std::vector<CardSlot> Fans(int count, std::mt19937& random) {
        int bestRows = 1, bestWidth = 5, bestDepth = 1, best = 1 << 30;
        for (int rows = 1; rows <= 3; ++rows)
            for (int width = 5; width <= 9; width += 2)
                for (int depth = 1; depth <= 2; ++depth)
                    if (Misfit(rows * width * depth, depth, count) < best) {
                        best = Misfit(rows * width * depth, depth, count);
                        bestRows = rows;
                        bestWidth = width;
                        bestDepth = depth;
                    }
        const float step = bestWidth >= 9 ? Uniform(random, 1.95f, 2.05f) : Uniform(random, 2.0f, 2.4f);
        const float bend = Uniform(random, 0.12f, 0.3f);
        const float rowApart = Uniform(random, 4.8f, 5.4f);
        const int middle = bestWidth / 2;
        const bool endsOnTop = Pick(random, 0, 1) == 1;
        std::vector<CardSlot> out;
        for (int r = 0; r < bestRows; ++r)
            for (int k = 0; k <= middle; ++k) {
                const float x = (middle - k) * step;
                const float y = -r * rowApart - bend * (middle - k) * (middle - k);
                const int rank = r * (middle + 1) + (endsOnTop ? middle - k : k);  // lower fans lie over higher ones
                AddPile(out, x, y, (rank + 1) * bestDepth - 1, bestDepth, 8.0f * (middle - k) / middle, random);
            }
        return out;
    }

    // Piles of cards on a grid, with single cards bridging neighbouring piles.
    static std::vector<CardSlot> Piles(int count, std::mt19937& random) {
        const int columns = count >= 24 ? 4 : (count >= 10 ? 3 : 2);
        const int rows = count >= 16 ? 2 : 1;
        const int bridges = (columns - 1) * rows;
        const int depth = std::clamp((count - bridges) / (columns * rows), 2, 6);
        const float dx = 4.6f, dy = Uniform(random, 6.4f, 7.0f);
        std::vector<CardSlot> out;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < (columns + 1) / 2; ++c) {
                const float x = (columns - 1) * 0.5f * dx - c * dx;
                const int extra = (c == 0 && depth < 6) ? Pick(random, 0, 1) : 0;  // outer piles a little taller
                AddPile(out, x, -r * dy, depth + extra - 1, depth + extra, x > 0 ? Uniform(random, 1.0f, 4.0f) : 0.0f,
                        random);
            }
            for (int b = 0; b < columns / 2; ++b) {
                const float x = (columns - 2) * 0.5f * dx - b * dx;
                AddMirrored(out, x, -r * dy - 1.9f, 7, x > 0.01f ? -3.0f : 0.0f);
            }
        }
        return out;
    }

    // A pile in the middle with four arms of overlapping cards reaching out from it, the
    // outer cards lying lowest, and corner cards in the elbows under the arms.
    static std::vector<CardSlot> Cross(int count, std::mt19937& random) {
        const int centre = std::clamp(count / 6, 1, 4);
        const int across = std::clamp((count - centre) / 4, 1, 3);
        const int upDown = std::clamp((count - centre - 2 * across) / 2, 1, 2);
        const int corners = std::clamp(count - centre - 2 * across - 2 * upDown, 0, 4) / 2;
        const float sx = Uniform(random, 2.0f, 2.4f), sy = Uniform(random, 2.9f, 3.3f);
        std::vector<CardSlot> out;
        for (int k = 0; k < corners; ++k) AddMirrored(out, sx + 1.9f, (k == 0 ? 1.0f : -1.0f) * (sy + 0.6f), 0, 5.0f);
        for (int k = 1; k <= upDown; ++k) {
            const int layer = 1 + upDown - k;
            out.push_back({0.0f, k * sy, layer, 0.0f});
            out.push_back({0.0f, -k * sy, layer, 0.0f});
        }
        for (int k = 1; k <= across; ++k) AddMirrored(out, k * sx, 0.0f, 1 + upDown + across - k, -(2.0f + k));
        AddPile(out, 0.0f, 0.0f, upDown + across + centre, centre, 0.0f, random);
        return out;
    }

    // Nested chevrons pointing down, each lying over the one above it, highest at the tip.
    static std::vector<CardSlot> Chevrons(int count, std::mt19937& random) {
        int bestNests = 1, bestArm = 2, depth = 1, best = 1 << 30;
        for (int nests = 1; nests <= 3; ++nests)
            for (int arm = 1; arm <= 4; ++arm)
                for (int d = 1; d <= 3; ++d)
                    if (Misfit(d * nests * (2 * arm + 1), d, count) < best) {
                        best = Misfit(d * nests * (2 * arm + 1), d, count);
                        bestNests = nests;
                        bestArm = arm;
                        depth = d;
                    }
        const float sx = Uniform(random, 2.0f, 2.3f), sy = Uniform(random, 1.4f, 1.8f);
        const float apart = Uniform(random, 3.1f, 3.6f);
        std::vector<CardSlot> out;
        for (int n = 0; n < bestNests; ++n)
            for (int k = 0; k <= bestArm; ++k) {
                const int rank = n * (bestArm + 1) + (bestArm - k);
                AddPile(out, k * sx, k * sy - n * apart, (rank + 1) * depth - 1, depth, k > 0 ? 6.0f : 0.0f, random);
            }
        return out;
    }
};

}  // namespace LevelTools
