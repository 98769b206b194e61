#include "engine/platform/Blur.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// One premultiplied pixel (r, g, b, a) in a single vector register: a blur step on a pixel is
// then one multiply and one add, whatever the machine's vector width.
typedef float Pixel __attribute__((vector_size(16)));
typedef int Int4 __attribute__((vector_size(16)));

Pixel Premultiplied(const Color32& c) {
    const Pixel p = __builtin_convertvector((Int4{c.R, c.G, c.B, c.A}), Pixel);
    const float alpha = p[3] * (1.0f / 255.0f);
    return p * Pixel{alpha, alpha, alpha, 1.0f};
}

Color32 Straight(Pixel p) {
    const float scale = p[3] > 0.0f ? 255.0f / p[3] : 0.0f;
    p = p * Pixel{scale, scale, scale, 1.0f} + 0.5f;
    p = p < 0.0f ? Pixel{} : p;
    p = p > 255.0f ? Pixel{255.0f, 255.0f, 255.0f, 255.0f} : p;
    const Int4 i = __builtin_convertvector(p, Int4);
    return {static_cast<uint8_t>(i[0]), static_cast<uint8_t>(i[1]), static_cast<uint8_t>(i[2]), static_cast<uint8_t>(i[3])};
}

// Weights from the centre outwards (index 0 is the centre), summing to 1 over both sides; each
// weight is spread over a whole pixel so it multiplies all four channels at once.
std::vector<Pixel> Kernel(int radius) {
    const double sigma = radius / 2.0;
    std::vector<double> weights(static_cast<size_t>(radius) + 1);
    double total = 0.0;
    for (int k = 0; k <= radius; ++k) {
        weights[static_cast<size_t>(k)] = std::exp(-(k * k) / (2.0 * sigma * sigma));
        total += k == 0 ? weights[0] : 2.0 * weights[static_cast<size_t>(k)];
    }
    std::vector<Pixel> kernel(weights.size());
    for (size_t k = 0; k < weights.size(); ++k) kernel[k] = Pixel{} + static_cast<float>(weights[k] / total);
    return kernel;
}

// The weighted sums around four neighbouring pixels: taps[0] is the centre row or line,
// taps[2k-1] and taps[2k] lie k steps before and after it. Four running totals side by side keep
// the processor busy instead of waiting on one.
constexpr size_t Lanes = 4;
inline void Sum(const std::vector<Pixel>& kernel, const Pixel* const* taps, size_t at, Pixel* out) {
    const Pixel* centre = taps[0] + at;
    Pixel s0 = kernel[0] * centre[0], s1 = kernel[0] * centre[1], s2 = kernel[0] * centre[2], s3 = kernel[0] * centre[3];
    for (size_t k = 1; k < kernel.size(); ++k) {
        const Pixel weight = kernel[k];
        const Pixel* before = taps[2 * k - 1] + at;
        const Pixel* after = taps[2 * k] + at;
        s0 += weight * (before[0] + after[0]);
        s1 += weight * (before[1] + after[1]);
        s2 += weight * (before[2] + after[2]);
        s3 += weight * (before[3] + after[3]);
    }
    out[0] = s0;
    out[1] = s1;
    out[2] = s2;
    out[3] = s3;
}

}  // namespace

void Blur::Gaussian(Image& image, int radius) {
    if (radius <= 0 || image.Empty()) return;
    const int height = image.Height();
    const size_t w = static_cast<size_t>(image.Width());
    const size_t stride = (w + Lanes - 1) / Lanes * Lanes;  // whole groups of lanes; the extra pixels are ignored
    const size_t r = static_cast<size_t>(radius);
    const std::vector<Pixel> kernel = Kernel(radius);
    std::vector<const Pixel*> taps(2 * r + 1);

    // The rows the current output row reaches, premultiplied, in a ring: row y sits at y mod size.
    // Rows beyond the top and bottom repeat the border rows.
    const int ringSize = 2 * radius + 1;
    std::vector<Pixel> ring(stride * static_cast<size_t>(ringSize));
    auto slot = [&](int y) { return &ring[stride * static_cast<size_t>(y % ringSize)]; };
    auto premultiply = [&](int y) {
        const Color32* source = &image.At(0, y);
        Pixel* out = slot(y);
        for (size_t x = 0; x < w; ++x) out[x] = Premultiplied(source[x]);
    };
    auto row = [&](int y) { return static_cast<const Pixel*>(slot(std::clamp(y, 0, height - 1))); };
    for (int y = 0; y < std::min(radius, height); ++y) premultiply(y);

    // The padded line holds the output row blurred downwards; its ends repeat the border pixels.
    std::vector<Pixel> line(stride + 2 * r);
    Pixel* const centre = &line[r];
    std::vector<Pixel> across(stride);
    for (int y = 0; y < height; ++y) {
        // Row y + radius is read before row y is overwritten; rows above y live on in the ring.
        if (y + radius < height) premultiply(y + radius);

        taps[0] = row(y);
        for (int k = 1; k <= radius; ++k) {
            taps[2 * static_cast<size_t>(k) - 1] = row(y - k);
            taps[2 * static_cast<size_t>(k)] = row(y + k);
        }
        for (size_t x = 0; x < stride; x += Lanes) Sum(kernel, taps.data(), x, centre + x);
        std::fill(line.begin(), line.begin() + static_cast<ptrdiff_t>(r), centre[0]);
        std::fill(centre + w, line.data() + line.size(), centre[w - 1]);

        taps[0] = centre;
        for (size_t k = 1; k <= r; ++k) {
            taps[2 * k - 1] = centre - k;
            taps[2 * k] = centre + k;
        }
        for (size_t x = 0; x < stride; x += Lanes) Sum(kernel, taps.data(), x, across.data() + x);
        Color32* target = &image.At(0, y);
        for (size_t x = 0; x < w; ++x) target[x] = Straight(across[x]);
    }
}

}  // namespace engine
