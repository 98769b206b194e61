/*
 * Holds a picture as one unbroken block of pixels, so x, y lies at y * width + x and a whole row
 * can be copied at once.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A picture in memory: straight RGBA, 8 bits a channel, rows from the top.
struct Color32 {
    uint8_t R = 0, G = 0, B = 0, A = 255;
};

class Image {
public:
    Image() = default;
    // Starts transparent, though a plain Color32 is opaque black.
    Image(int width, int height, Color32 fill = {0, 0, 0, 0})
        : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, fill) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _pixels.empty(); }
    // Unchecked: x and y must lie inside the picture.
    Color32& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
    const Color32& At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }
    Color32* Data() { return _pixels.data(); }
    const Color32* Data() const { return _pixels.data(); }

private:
    int _width = 0;
    int _height = 0;
    std::vector<Color32> _pixels;
};

}  // namespace engine
