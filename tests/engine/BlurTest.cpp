#include "engine/platform/Blur.h"

#include <gtest/gtest.h>

using engine::Blur;
using engine::Color32;
using engine::Image;

namespace {

long SumOf(const Image& image, uint8_t Color32::*channel) {
    long sum = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) sum += image.At(x, y).*channel;
    return sum;
}

Image Dot(int size, Color32 background, Color32 dot) {
    Image image(size, size, background);
    image.At(size / 2, size / 2) = dot;
    return image;
}

TEST(BlurTest, SingleWhitePixelSpreadsSymmetricallyAndKeepsItsEnergy) {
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
            EXPECT_LE(image.At(c + d, c).R, image.At(c + d - 1, c).R);
        }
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
        ASSERT_GT(p.A, 0);
        EXPECT_EQ(p.R, 255) << d;
        EXPECT_EQ(p.G, 0) << d;
    }
}

TEST(BlurTest, EvenColourStaysEvenUpToTheBorders) {
    Image image(7, 30, {90, 120, 150, 200});
    Blur::Gaussian(image, 10);
    for (int y : {0, 15, 29})
        for (int x : {0, 3, 6}) {
            const Color32& p = image.At(x, y);
            EXPECT_EQ(p.R, 90);
            EXPECT_EQ(p.B, 150);
            EXPECT_EQ(p.A, 200);
        }
}

}  // namespace
