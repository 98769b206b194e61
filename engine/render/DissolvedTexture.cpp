/*
 * Burns holes into a copy of a picture by comparing a noise value for each pixel with a threshold
 * that falls with the amount. For answers the source or null at the two ends, and otherwise
 * remakes one kept texture when the source, its version or the step has changed. MakeNoise depends
 * on the picture's size alone, so holes grow in the same places from step to step.
 */
#include "engine/render/DissolvedTexture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {
float Hash(int x, int y) {
    // Unsigned arithmetic wraps by definition, so large products are fine here. The last 16 bits
    // divided by 65535 give 0 to 1.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Smooth value noise with one cell every `cell` pixels.
float ValueNoise(float x, float y, float cell) {
    float fx = x / cell, fy = y / cell;
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
    // The curve 3t² - 2t³ is flat at 0 and 1, so neighbouring cells join without a visible crease.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    float a = Hash(ix, iy), b = Hash(ix + 1, iy), c = Hash(ix, iy + 1), d = Hash(ix + 1, iy + 1);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}
}  // namespace

void DissolvedTexture::MakeNoise(int width, int height) {
    _noiseWidth = width;
    _noiseHeight = height;
    _noise.resize(static_cast<size_t>(width) * height);
    // A picture of 200 x 100 gets cells of 20 pixels, with finer layers of 10 and 5. The minimum
    // of 4 keeps the finest cell at one pixel or more.
    float cell = std::max(4.0f, static_cast<float>(std::max(width, height)) / 10.0f);
    float low = 1.0f, high = 0.0f;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float fx = static_cast<float>(x), fy = static_cast<float>(y);
            float n = 0.6f * ValueNoise(fx, fy, cell) + 0.3f * ValueNoise(fx, fy, cell / 2) +
                      0.1f * ValueNoise(fx, fy, cell / 4);
            _noise[static_cast<size_t>(y) * width + x] = n;
            low = std::min(low, n);
            high = std::max(high, n);
        }
    // Stretch to the whole range so the first holes open as soon as the amount drops.
    float span = std::max(high - low, 1e-4f);
    // The lower bound on span avoids a division by zero when the noise is the same everywhere, as
    // in a picture of one pixel.
    for (float& n : _noise) n = std::min((n - low) / span, 0.9999f);
}

Texture* DissolvedTexture::For(const TexturePtr& source, float amount) {
    if (!source || amount >= 1.0f) return source.get();
    if (amount <= 0.0f) return nullptr;
    // The cast cuts down: 0.50 and 0.51 both give step 32 and share one result.
    int step = static_cast<int>(amount * Steps);
    if (_result && _source.lock() == source && _sourceVersion == source->Version() && _step == step)
        return _result.get();
    // A new step alone reuses the kept copy, so the source's pixels are asked for only when the
    // source or its version changes.
    if (_source.lock() != source || _sourceVersion != source->Version()) _sourcePixels = source->Pixels();
    const Image& pixels = _sourcePixels;
    if (pixels.Width() != _noiseWidth || pixels.Height() != _noiseHeight) MakeNoise(pixels.Width(), pixels.Height());
    // The factor leaves room for the rim above the noise range. Step 63 gives about 1.063, so no
    // pixel is gone yet and those from about 0.983 glow; step 32 gives 0.54, with the rim from
    // 0.46. Step 0 clears every pixel.
    float threshold = (static_cast<float>(step) / Steps) * (1.0f + EdgeWidth);
    Image burnt = pixels;
    for (int y = 0; y < burnt.Height(); ++y)
        for (int x = 0; x < burnt.Width(); ++x) {
            Color32& p = burnt.At(x, y);
            float n = _noise[static_cast<size_t>(y) * burnt.Width() + x];
            if (n >= threshold) {
                p.A = 0;
            } else if (n >= threshold - EdgeWidth) {
                // The rim of a hole glows like an ember.
                float t = (n - (threshold - EdgeWidth)) / EdgeWidth;
                // t runs from 0 at the rim's outer edge towards 1 at the hole, where the colour
                // nears 255, 150, 40. Alpha stays as it was.
                p.R = static_cast<uint8_t>(p.R + (255 - p.R) * t);
                p.G = static_cast<uint8_t>(p.G + (150 - p.G) * t);
                p.B = static_cast<uint8_t>(p.B + (40 - p.B) * t);
            }
        }
    // Refilling the same texture keeps the pointer handed out earlier pointing at the current
    // picture.
    if (_result) _result->SetPixels(std::move(burnt));
    else _result = std::make_shared<Texture>(std::move(burnt), source->Name + " (dissolving)");
    _source = source;
    _sourceVersion = source->Version();
    _step = step;
    return _result.get();
}

}  // namespace engine
