/*
 * Checks the seeded random generator: repeatability, the bounds of its ranges and how well it
 * covers them. The generator's state is shared and static, so the tests that depend on a sequence
 * seed it first and give the same draws on every run. Integer ranges leave out their maximum,
 * while float ranges may include it.
 */
#include "engine/platform/Random.h"

#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

using engine::Random;

namespace {

std::vector<float> Draws(uint64_t seed) {
    Random::Seed(seed);
    std::vector<float> draws;
    for (int i = 0; i < 20; ++i) {
        // Whole numbers below 1000 are exact as floats, so one list can hold all three kinds of
        // draw.
        draws.push_back(static_cast<float>(Random::Range(0, 1000)));
        draws.push_back(Random::Value());
        draws.push_back(Random::Range(-2.0f, 2.0f));
    }
    return draws;
}

TEST(RandomTest, SameSeedRepeatsOtherSeedDiffers) {
    EXPECT_EQ(Draws(12345), Draws(12345));
    EXPECT_NE(Draws(12345), Draws(54321));
}

TEST(RandomTest, IntegerRangeIsHalfOpenAndReachesEveryValue) {
    Random::Seed(7);
    struct Case {
        int Min, Max;
    };
    for (Case c : {Case{1, 3}, Case{0, 17}, Case{-5, 5}, Case{-3, -1}}) {
        std::set<int> seen;
        // The widest case has 17 values, so 2000 draws give each about 118 chances to appear.
        for (int i = 0; i < 2000; ++i) {
            int value = Random::Range(c.Min, c.Max);
            ASSERT_GE(value, c.Min);
            ASSERT_LT(value, c.Max);
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.Max - c.Min)) << c.Min << ".." << c.Max;
    }
}

TEST(RandomTest, EmptyOrReversedIntegerRangeGivesItsMinimum) {
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(9, 2), 9);
}

TEST(RandomTest, WidestIntegerRangeStaysInside) {
    Random::Seed(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        // The width of this range, 4294967295, does not fit in an int, so computing it with int
        // arithmetic would overflow.
        int value = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
        negative |= value < 0;
        positive |= value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, FloatsStayInTheirClosedRanges) {
    Random::Seed(11);
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        float ranged = Random::Range(-0.5f, 0.25f);
        ASSERT_GE(ranged, -0.5f);
        ASSERT_LE(ranged, 0.25f);
    }
    // About 50 of 5000 even draws fall below 0.01, and as many above 0.99.
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

}  // namespace
