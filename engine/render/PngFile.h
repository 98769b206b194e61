#pragma once
#include <string>

#include "engine/render/Image.h"

namespace engine {

// Pictures as PNG files (screenshots, and the checks made of them).
class PngFile {
public:
    // Pixels a side beyond which a file is refused.
    static constexpr unsigned MaxSide = 16384;
    // False, with a log line, when the file cannot be written.
    static bool Save(const Image& image, const std::string& path);
    // Straight RGBA; empty, with a log line, when the file cannot be read.
    static Image Load(const std::string& path);
};

}  // namespace engine
