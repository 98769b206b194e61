/*
 * Checks that the colours of card values 1 to 11 can be told apart, also with simulated colour
 * blindness, and that the ink is readable on paper. Seen decodes a colour to linear light, applies
 * a vision matrix and encodes it again, so distances are measured on the 0 to 255 scale of sRGB.
 * There the greatest possible distance, black to white, is about 442.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "content/faces/FacePalette.h"

namespace {

using content::FacePalette;
using engine::Color32;

// The sRGB decoding curve: a straight line near black and a power curve above it. The matrices
// below work on linear light, so they cannot be applied to the stored channel values.
float Linear(uint8_t channel) {
    float c = channel / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float Encoded(float c) {
    // A matrix can push a channel out of range: pure green under protanopia gives a red of
    // 1.052583, which is cut to 1 here.
    c = std::clamp(c, 0.0f, 1.0f);
    return 255.0f * (c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f);
}

struct Vision {
    const char* Name;
    // Full-strength colour-blindness simulations on linear RGB. Written row by row, so glm
    // holds each row as a column and a row vector times the matrix applies it.
    glm::mat3 Matrix;
};

// As the colour is seen with the given kind of colour vision, in sRGB 0..255.
glm::vec3 Seen(Color32 c, const Vision& vision) {
    const glm::vec3 rgb{Linear(c.R), Linear(c.G), Linear(c.B)};
    const glm::vec3 seen = rgb * vision.Matrix;
    return {Encoded(seen.r), Encoded(seen.g), Encoded(seen.b)};
}

// Each row adds up to one within rounding, so white and greys look the same under every matrix.
// Pure green under deuteranopia becomes the middle column: 0.860646, 0.672501, 0.042940.
const Vision Visions[] = {
    {"normal", glm::mat3(1)},
    {"deuteranopia", glm::mat3(0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f, 0.047413f,
                                              -0.011820f, 0.042940f, 0.968881f)},
    {"protanopia", glm::mat3(0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f, 0.099216f,
                                            -0.003882f, -0.048116f, 1.051998f)},
    {"tritanopia", glm::mat3(1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f, 0.147602f,
                                            0.004733f, 0.691367f, 0.303900f)},
};

TEST(FacePalette, NeighbouringValuesStayFarApartForEveryKindOfColourVision) {
    for (const Vision& vision : Visions)
        for (int type = 1; type < 11; ++type) {
            // The loop stops at 10 because each value is compared with the next, so the last pair
            // is 10 and 11.
            const float distance = glm::length(Seen(FacePalette::Value(type), vision) - Seen(FacePalette::Value(type + 1), vision));
            EXPECT_GT(distance, 100.0f) << vision.Name << ": " << type << " and " << type + 1;
        }
}

TEST(FacePalette, NeighbouringValuesDifferInLightness) {
    for (int type = 1; type < 11; ++type)
        EXPECT_GT(std::abs(FacePalette::Luminance(FacePalette::Value(type)) - FacePalette::Luminance(FacePalette::Value(type + 1))),
                  0.12f)
            << type << " and " << type + 1;
}

TEST(FacePalette, NoTwoValuesShareAColourForAnyKindOfColourVision) {
    for (const Vision& vision : Visions)
        for (int a = 1; a <= 11; ++a)
            for (int b = a + 1; b <= 11; ++b)
                EXPECT_GT(glm::length(Seen(FacePalette::Value(a), vision) - Seen(FacePalette::Value(b), vision)), 20.0f)
                    << vision.Name << ": " << a << " and " << b;
}

TEST(FacePalette, InkIsDarkEnoughToReadOnPaper) {
    const float paper = FacePalette::Luminance({0xFB, 0xF5, 0xE6, 255});
    for (int type = 1; type <= 11; ++type) {
        const float ink = FacePalette::Luminance(FacePalette::Ink(type));
        // For a paper luminance of 0.9, the ink would have to stay below 0.95 / 7 - 0.05, about
        // 0.086.
        EXPECT_GT((paper + 0.05f) / (ink + 0.05f), 7.0f) << type;  // the contrast asked of small text
    }
}

TEST(FacePalette, ShadeAndMixKeepTheirEnds) {
    const Color32 c{100, 150, 200, 77};
    EXPECT_EQ(FacePalette::Shade(c, 1.0f).R, 255);
    EXPECT_EQ(FacePalette::Shade(c, -1.0f).B, 0);
    EXPECT_EQ(FacePalette::Shade(c, 0.5f).A, 77);
    EXPECT_EQ(FacePalette::Mix(c, {0, 0, 0, 255}, 0).G, 150);
    EXPECT_EQ(FacePalette::Mix(c, {0, 0, 0, 255}, 1).A, 255);
    // The alpha is replaced, not scaled: half of 255 is 127.5, rounded up to 128, while half of
    // the old 77 would be about 38.
    EXPECT_EQ(FacePalette::WithAlpha(c, 0.5f).A, 128);
    EXPECT_EQ(FacePalette::Value(0).R, FacePalette::Value(99).R);  // not a value: a neutral grey
}

}  // namespace
