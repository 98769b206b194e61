/*
 * Blurs small pictures in place with Blur::Gaussian and checks them in two ways. Simple pictures
 * show its rules: a symmetric spread, kept energy, no change at radius 0, no colour from
 * transparent pixels and no darkening at the borders. Noisy pictures are compared with
 * ReferenceBlur, a slow version in doubles. Since the input is overwritten, a test that needs the
 * old picture copies it, or works out the expected one, before the blur. Sums and noisy pictures
 * get a tolerance, because channels are stored as whole bytes.
 */
#include "engine/platform/Blur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Random.h"

using engine::Blur;
using engine::Color32;
using engine::Image;

namespace {

// The member pointer picks the channel, as in &Color32::A.
long SumOf(const Image& image, uint8_t Color32::*channel) {
    long sum = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) sum += image.At(x, y).*channel;
    return sum;
}

// An odd size puts the dot in the exact centre: 41 / 2 is 20, with 20 pixels on either side.
Image Dot(int size, Color32 background, Color32 dot) {
    Image image(size, size, background);
    image.At(size / 2, size / 2) = dot;
    return image;
}

TEST(BlurTest, SingleWhitePixelSpreadsSymmetricallyAndKeepsItsEnergy) {
    // The widest spread ends at pixel 26 of 41, so no border takes part and the sums depend on the
    // kernel alone.
    for (int radius : {1, 3, 6}) {
        SCOPED_TRACE(radius);
        Image image = Dot(41, {0, 0, 0, 255}, {255, 255, 255, 255});
        Blur::Gaussian(image, radius);
        const int c = 20;
        EXPECT_LT(image.At(c, c).R, 255);
        EXPECT_GT(image.At(c + 1, c).R, 0);
        EXPECT_EQ(image.At(c + radius + 1, c).R, 0) << "the kernel reaches radius pixels";
        for (int d = 1; d <= radius; ++d) {
            EXPECT_EQ(image.At(c - d, c).R, image.At(c + d, c).R);
            EXPECT_EQ(image.At(c, c - d).R, image.At(c, c + d).R);
            EXPECT_EQ(image.At(c + d, c).R, image.At(c, c + d).R);
            // Equal neighbours are allowed, since small values can round to the same byte.
            EXPECT_LE(image.At(c + d, c).R, image.At(c + d - 1, c).R);
        }
        // At radius 6 the 255 is spread over 13 * 13 = 169 pixels, so many hold a few units or
        // less and rounding shifts the sum. The tolerance is about 12.
        EXPECT_NEAR(SumOf(image, &Color32::R), 255, 255 * 0.05);
        EXPECT_EQ(SumOf(image, &Color32::A), 41L * 41 * 255) << "opaque stays opaque";
    }
}

TEST(BlurTest, RadiusZeroIsIdentity) {
    Image image(5, 3, {10, 20, 30, 40});
    image.At(1, 2) = {200, 100, 0, 255};
    Image before = image;
    Blur::Gaussian(image, 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(image.At(x, y).R, before.At(x, y).R);
            EXPECT_EQ(image.At(x, y).A, before.At(x, y).A);
        }
}

TEST(BlurTest, TransparentPixelsLendNoColour) {
    // A red dot on transparent green: the spread must stay pure red as its alpha fades.
    Image image = Dot(21, {0, 255, 0, 0}, {255, 0, 0, 255});
    Blur::Gaussian(image, 4);
    EXPECT_NEAR(SumOf(image, &Color32::A), 255, 255 * 0.05);
    for (int d = 0; d <= 3; ++d) {
        const Color32& p = image.At(10 + d, 10);
        // Checked first, because a pixel with alpha 0 has no colour to compare. Averaging colours
        // without weighing them by alpha would bring the green in here.
        ASSERT_GT(p.A, 0);
        EXPECT_EQ(p.R, 255) << d;
        EXPECT_EQ(p.G, 0) << d;
    }
}

TEST(BlurTest, EvenColourStaysEvenUpToTheBorders) {
    struct Case {
        int Width, Height, Radius;
    };
    // Radius 10 is far wider than a 3x2 picture, so the kernel runs over both borders at once.
    // Counting the outside as empty would lower the alpha there.
    for (Case c : {Case{7, 30, 10}, Case{3, 2, 10}, Case{1, 1, 4}, Case{9, 9, 1}}) {
        SCOPED_TRACE(testing::Message() << c.Width << "x" << c.Height << " radius " << c.Radius);
        Image image(c.Width, c.Height, {90, 120, 150, 200});
        Blur::Gaussian(image, c.Radius);
        for (int y = 0; y < c.Height; ++y)
            for (int x = 0; x < c.Width; ++x) {
                const Color32& p = image.At(x, y);
                // Exact on purpose: 90 at alpha 200 is 70.6 premultiplied, and rounding that to 71
                // midway would come back as 91.
                ASSERT_EQ(p.R, 90);
                ASSERT_EQ(p.B, 150);
                ASSERT_EQ(p.A, 200);
            }
    }
}

// A slow blur straight from the definition: premultiply, weigh every neighbour within the radius
// across and then down (borders repeat), divide the alpha out again.
Image ReferenceBlur(const Image& source, int radius) {
    // The kernel ends at two sigma, where the weight is exp(-2), about 0.135 of the middle one.
    // The radius must be at least 1, as sigma 0 would make the weights NaN.
    const double sigma = radius / 2.0;
    std::vector<double> weights;
    double total = 0.0;
    for (int k = -radius; k <= radius; ++k) {
        weights.push_back(std::exp(-k * k / (2.0 * sigma * sigma)));
        total += weights.back();
    }
    const int w = source.Width(), h = source.Height();
    using Sums = std::vector<std::array<double, 4>>;
    // The sums start at zero, which the += in both passes needs.
    Sums premultiplied(static_cast<size_t>(w * h)), across(premultiplied.size()), down(premultiplied.size());
    for (int i = 0; i < w * h; ++i) {
        const Color32& c = source.Data()[i];
        premultiplied[i] = {c.R * c.A / 255.0, c.G * c.A / 255.0, c.B * c.A / 255.0, double(c.A)};
    }
    // Positions outside take the nearest border pixel: at width 23, -3 becomes 0 and 25 becomes
    // 22.
    auto at = [](int v, int size) { return std::clamp(v, 0, size - 1); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = -radius; k <= radius; ++k)
                for (int ch = 0; ch < 4; ++ch)
                    across[y * w + x][ch] += weights[k + radius] / total * premultiplied[y * w + at(x + k, w)][ch];
    // Reads the result of the pass across, so the two passes together weigh the whole square.
    // Dividing by total makes the weights add up to 1.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = -radius; k <= radius; ++k)
                for (int ch = 0; ch < 4; ++ch) down[y * w + x][ch] += weights[k + radius] / total * across[at(y + k, h) * w + x][ch];
    Image result(w, h);
    for (int i = 0; i < w * h; ++i) {
        const auto& p = down[i];
        // With no alpha left there is nothing to divide by, and the pixel becomes transparent
        // black.
        const double scale = p[3] > 0 ? 255.0 / p[3] : 0.0;
        // The clamp comes before the 0.5 for rounding: 255 becomes 255.5 and is cut to 255, where
        // a larger value would not fit a byte.
        auto byte = [](double v) { return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5); };
        result.Data()[i] = {byte(p[0] * scale), byte(p[1] * scale), byte(p[2] * scale), byte(p[3])};
    }
    return result;
}

TEST(BlurTest, MatchesTheDefinitionOnANoisyPicture) {
    struct Case {
        int Width, Height, Radius;
    };
    for (Case c : {Case{23, 31, 10}, Case{40, 6, 3}, Case{5, 50, 7}, Case{17, 17, 1}}) {
        SCOPED_TRACE(testing::Message() << c.Width << "x" << c.Height << " radius " << c.Radius);
        // The seed follows from the case, 2310 for 23 wide and radius 10, so a failing picture
        // comes back on the next run.
        engine::Random::Seed(static_cast<uint64_t>(c.Width * 100 + c.Radius));
        Image image(c.Width, c.Height);
        for (int y = 0; y < c.Height; ++y)
            for (int x = 0; x < c.Width; ++x)
                image.At(x, y) = {static_cast<uint8_t>(engine::Random::Range(0, 256)), static_cast<uint8_t>(engine::Random::Range(0, 256)),
                                  static_cast<uint8_t>(engine::Random::Range(0, 256)), static_cast<uint8_t>(engine::Random::Range(0, 256))};
        const Image expected = ReferenceBlur(image, c.Radius);
        Blur::Gaussian(image, c.Radius);
        for (int y = 0; y < c.Height; ++y)
            for (int x = 0; x < c.Width; ++x) {
                const Color32 &got = image.At(x, y), &want = expected.At(x, y);
                ASSERT_NEAR(got.R, want.R, 1) << x << "," << y;
                ASSERT_NEAR(got.G, want.G, 1) << x << "," << y;
                ASSERT_NEAR(got.B, want.B, 1) << x << "," << y;
                ASSERT_NEAR(got.A, want.A, 1) << x << "," << y;
            }
    }
}

}  // namespace
