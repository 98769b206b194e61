#include "engine/platform/Random.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace engine {

namespace {
// The arithmetic below is written out (not left to the standard distributions) so a seed
// gives the same numbers with every standard library: generated levels must repeat.
std::mt19937_64& Generator() {
    static std::mt19937_64 generator(
        static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return generator;
}

// A double in [0, 1], both ends included.
double Unit() { return static_cast<double>(Generator()() >> 11) / static_cast<double>((uint64_t{1} << 53) - 1); }
}  // namespace

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw;
    do draw = Generator()();
    while (draw >= limit);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    float value = static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * Unit());
    // Rounding to float must not step outside the range.
    return std::clamp(value, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float Random::Value() { return static_cast<float>(Unit()); }

}  // namespace engine
