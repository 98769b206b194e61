#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace {

using engine::Color32;
using engine::Image;
using engine::Texture;

// A picture drawn on first use may be let go of once uploaded: asked for again, it is drawn
// anew and is the same picture; a picture given as an image is never let go of.
TEST(TextureTest, APictureDrawnOnFirstUseIsDrawnAgainAfterItIsForgotten) {
    int draws = 0;
    Texture drawn(2, 1, [&] {
        ++draws;
        Image image(2, 1, {10, 20, 30, 255});
        image.At(1, 0) = {200, 0, 0, 128};
        return image;
    });
    drawn.ForgetPixels();  // nothing drawn yet: nothing to forget, nothing drawn
    EXPECT_FALSE(drawn.IsDrawn());
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(drawn.Pixels().At(1, 0).R, 200);
    drawn.Pixels();
    EXPECT_EQ(draws, 1);
    drawn.ForgetPixels();
    EXPECT_TRUE(drawn.IsDrawn());
    EXPECT_EQ(drawn.Width(), 2);
    EXPECT_EQ(drawn.Pixels().At(1, 0).A, 128);
    EXPECT_EQ(draws, 2);

    Texture given(Image(3, 3, {1, 2, 3, 4}));
    given.ForgetPixels();
    EXPECT_EQ(given.Pixels().At(2, 2).B, 3);
    drawn.SetPixels(Image(1, 1, {9, 9, 9, 9}));
    drawn.ForgetPixels();
    EXPECT_EQ(drawn.Pixels().At(0, 0).R, 9) << "pixels set by hand cannot be drawn again, so they stay";
    EXPECT_EQ(draws, 2);
}

}  // namespace
