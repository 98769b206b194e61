#pragma once
#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// Renders text into pictures with one of the DejaVu faces. Missing font files are logged once;
// the text then renders as an empty picture.
class Font {
public:
    enum class Face { Sans, SansBold, SansCondensedBold, Serif, SerifBold };
    // A picture of one line of white text (colour it by tinting) at the given pixel height.
    static Image Render(const std::string& text, int pixelHeight, Face face = Face::SansBold);
    // Width and height the text would take.
    static void Measure(const std::string& text, int pixelHeight, Face face, int& width, int& height);
    static bool Available();
    // Frees the opened font files (at shutdown).
    static void Shutdown();
};

}  // namespace engine
