#include "engine/platform/Blur.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Weights from the centre outwards (index 0 is the centre), summing to 1 over both sides.
std::vector<float> Kernel(int radius) {
    const double sigma = radius / 2.0;
    std::vector<double> weights(static_cast<size_t>(radius) + 1);
    double total = 0.0;
    for (int k = 0; k <= radius; ++k) {
        weights[static_cast<size_t>(k)] = std::exp(-(k * k) / (2.0 * sigma * sigma));
        total += k == 0 ? weights[0] : 2.0 * weights[static_cast<size_t>(k)];
    }
    std::vector<float> kernel(weights.size());
    for (size_t k = 0; k < weights.size(); ++k) kernel[k] = static_cast<float>(weights[k] / total);
    return kernel;
}

// out[i] = sum over k of kernel[|k|] * in[i + k * stride]: the one loop both passes share,
// written over contiguous floats so the compiler vectorises it.
void Convolve(const std::vector<float>& kernel, const float* const* taps, float* out, size_t count) {
    const float* centre = taps[0];
    const float w0 = kernel[0];
    for (size_t i = 0; i < count; ++i) out[i] = w0 * centre[i];
    for (size_t k = 1; k < kernel.size(); ++k) {
        const float w = kernel[k];
        const float* before = taps[2 * k - 1];
        const float* after = taps[2 * k];
        for (size_t i = 0; i < count; ++i) out[i] += w * (before[i] + after[i]);
    }
}

uint8_t ToByte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f); }

}  // namespace

void Blur::Gaussian(Image& image, int radius) {
    if (radius <= 0 || image.Empty()) return;
    const int width = image.Width();
    const int height = image.Height();
    const size_t rowFloats = static_cast<size_t>(width) * 4;
    const std::vector<float> kernel = Kernel(radius);
    std::vector<const float*> taps(2 * static_cast<size_t>(radius) + 1);

    // Across: each row is premultiplied into a padded line, its ends repeating the border pixels.
    std::vector<float> across(rowFloats * static_cast<size_t>(height));
    std::vector<float> line((static_cast<size_t>(width) + 2 * static_cast<size_t>(radius)) * 4);
    for (int y = 0; y < height; ++y) {
        for (int px = -radius; px < width + radius; ++px) {
            const Color32& c = image.At(std::clamp(px, 0, width - 1), y);
            float* p = &line[static_cast<size_t>(px + radius) * 4];
            const float alpha = c.A / 255.0f;
            p[0] = c.R * alpha;
            p[1] = c.G * alpha;
            p[2] = c.B * alpha;
            p[3] = c.A;
        }
        const float* centre = &line[static_cast<size_t>(radius) * 4];
        taps[0] = centre;
        for (int k = 1; k <= radius; ++k) {
            taps[2 * static_cast<size_t>(k) - 1] = centre - static_cast<ptrdiff_t>(k) * 4;
            taps[2 * static_cast<size_t>(k)] = centre + static_cast<ptrdiff_t>(k) * 4;
        }
        Convolve(kernel, taps.data(), &across[rowFloats * static_cast<size_t>(y)], rowFloats);
    }

    // Down: whole rows at a time, rows beyond the top and bottom repeating the border rows.
    auto row = [&](int y) { return &across[rowFloats * static_cast<size_t>(std::clamp(y, 0, height - 1))]; };
    std::vector<float> out(rowFloats);
    for (int y = 0; y < height; ++y) {
        taps[0] = row(y);
        for (int k = 1; k <= radius; ++k) {
            taps[2 * static_cast<size_t>(k) - 1] = row(y - k);
            taps[2 * static_cast<size_t>(k)] = row(y + k);
        }
        Convolve(kernel, taps.data(), out.data(), rowFloats);
        for (int x = 0; x < width; ++x) {
            const float* p = &out[static_cast<size_t>(x) * 4];
            Color32& c = image.At(x, y);
            c.A = ToByte(p[3]);
            const float unpremultiply = p[3] > 0.0f ? 255.0f / p[3] : 0.0f;
            c.R = ToByte(p[0] * unpremultiply);
            c.G = ToByte(p[1] * unpremultiply);
            c.B = ToByte(p[2] * unpremultiply);
        }
    }
}

}  // namespace engine
