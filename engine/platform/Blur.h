#pragma once
#include "engine/render/Image.h"

namespace engine {

// Gaussian blur of a picture. The kernel reaches `radius` pixels to each side (standard
// deviation radius / 2); pixels beyond the border repeat the border. Colours are blurred
// premultiplied by their alpha, so transparent pixels do not bleed their colour.
class Blur {
public:
    // Blurs the picture in place; a radius of 0 or less leaves it unchanged.
    static void Gaussian(Image& image, int radius);
};

}  // namespace engine
