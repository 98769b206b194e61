#include "engine/render/PngFile.h"

#include <png.h>

#include "engine/platform/Log.h"

namespace engine {

// libpng's simplified interface reads and writes straight RGBA, eight bits a channel, rows from
// the top: the layout of an Image.
bool PngFile::Save(const Image& image, const std::string& path) {
    if (image.Empty()) {
        Log::Error("No picture to write to " + path);
        return false;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.Width());
    png.height = static_cast<png_uint_32>(image.Height());
    png.format = PNG_FORMAT_RGBA;
    if (png_image_write_to_file(&png, path.c_str(), 0, image.Data(), 0, nullptr) == 0) {
        Log::Error("Cannot write " + path + ": " + png.message);
        png_image_free(&png);
        return false;
    }
    return true;
}

Image PngFile::Load(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
        Log::Error("Cannot read " + path + ": " + png.message);
        return Image();
    }
    // A damaged or hostile header must not ask for gigabytes.
    if (png.width > MaxSide || png.height > MaxSide) {
        Log::Error("Cannot read " + path + ": " + std::to_string(png.width) + " x " + std::to_string(png.height) +
                   " pixels is larger than any picture of the game");
        png_image_free(&png);
        return Image();
    }
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (png_image_finish_read(&png, nullptr, image.Data(), 0, nullptr) == 0) {
        Log::Error("Cannot read " + path + ": " + png.message);
        png_image_free(&png);
        return Image();
    }
    return image;
}

}  // namespace engine
