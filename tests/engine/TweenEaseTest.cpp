/*
 * Checks the easing curves by value: exact ends for the listed ones, known points for the linear
 * and power curves, and the overshoot or upper bound that marks the back, elastic and bounce ones.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using engine::ApplyEase;
using engine::Ease;

// The endpoint test covers just what is listed here, so a new curve has to be added by hand.
constexpr Ease AllEases[] = {Ease::Linear,  Ease::InQuad, Ease::OutQuad, Ease::InOutQuad,  Ease::InCubic,  Ease::OutCubic,
                             Ease::InOutCubic, Ease::InBack, Ease::OutBack, Ease::OutElastic, Ease::OutBounce};

TEST(TweenEaseTest, EveryCurveStartsExactlyAtZeroAndEndsExactlyAtOne) {
    for (Ease e : AllEases) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(ApplyEase(e, 0.0f), 0.0f);
        EXPECT_EQ(ApplyEase(e, 1.0f), 1.0f);
        // Outside 0..1 (a clamped overshoot of the caller) the ends hold.
        EXPECT_EQ(ApplyEase(e, -0.5f), 0.0f);
        EXPECT_EQ(ApplyEase(e, 1.5f), 1.0f);
        // Near the ends the curves are continuous.
        EXPECT_NEAR(ApplyEase(e, 1e-4f), 0.0f, 0.01f);
        EXPECT_NEAR(ApplyEase(e, 1.0f - 1e-4f), 1.0f, 0.01f);
    }
}

TEST(TweenEaseTest, CurvesHaveTheirShape) {
    struct Case {
        Ease E;
        float T, Expected;
    };
    // The values follow from the formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutQuad
    // at 0.25 is 2 * 0.25 * 0.25 = 0.125.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.5f, 0.5f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutCubic, 0.5f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(ApplyEase(c.E, c.T), c.Expected, 1e-6f) << static_cast<int>(c.E);

    // Back curves overshoot; bounce and elastic settle on one.
    EXPECT_LT(ApplyEase(Ease::InBack, 0.2f), 0.0f);
    // Sampled near the end, where this curve passes one before it comes back.
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_GT(ApplyEase(Ease::OutElastic, 0.1f), 1.0f);
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) EXPECT_LE(ApplyEase(Ease::OutBounce, t), 1.0f + 1e-6f);
}

}  // namespace
