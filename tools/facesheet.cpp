// Draws every card picture of both face styles onto one contact sheet for review:
//   facesheet --out sheet.png [--scale 0.5] [--pixels-per-unit 100] [--shrink 1]
// A name ending in .ppm writes a plain PPM instead of a PNG. Faces drawn at 30 pixels a unit on
// a sheet of scale 0.3 appear pixel for pixel; --shrink 2 then makes the small reference picture
// the face sheet test compares with.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include <CLI/CLI.hpp>

#include "content/faces/CardFaceSet.h"
#include "content/faces/FaceSheet.h"
#include "engine/platform/Log.h"
#include "engine/render/Font.h"
#include "engine/render/PngFile.h"

namespace {

using content::CardFaceSet;
using content::FaceSheet;
using content::FaceStyle;
using engine::Color32;
using engine::Image;

bool WritePpm(const Image& image, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    out << "P6\n" << image.Width() << " " << image.Height() << "\n255\n";
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const Color32& c = image.At(x, y);
            out.put(static_cast<char>(c.R)).put(static_cast<char>(c.G)).put(static_cast<char>(c.B));
        }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes a contact sheet of every card picture"};
    std::string out;
    float scale = 0.5f;
    float pixelsPerUnit = CardFaceSet::DefaultPixelsPerWorldUnit;
    int shrink = 1;
    app.add_option("--out", out, "picture to write (.png or .ppm)")->required();
    app.add_option("--scale", scale, "size of the pictures on the sheet")->check(CLI::Range(0.1f, 2.0f));
    app.add_option("--pixels-per-unit", pixelsPerUnit, "pixels a world unit the faces are drawn at")
        ->check(CLI::Range(10.0f, 400.0f));
    app.add_option("--shrink", shrink, "average every N x N pixels of the sheet into one")->check(CLI::Range(1, 8));
    CLI11_PARSE(app, argc, argv);

    const auto start = std::chrono::steady_clock::now();
    const CardFaceSet a(FaceStyle::A, pixelsPerUnit), b(FaceStyle::B, pixelsPerUnit);
    const auto made = std::chrono::steady_clock::now();
    FaceSheet::DrawPictures(a);
    FaceSheet::DrawPictures(b);
    const auto drawn = std::chrono::steady_clock::now();
    auto ms = [](auto from, auto to) { return std::chrono::duration<double, std::milli>(to - from).count(); };
    std::printf("sets made in %.3f ms; %d pictures drawn in %.1f ms\n", ms(start, made),
                2 * FaceSheet::PicturesPerSet, ms(made, drawn));

    const Image sheet = FaceSheet::Shrink(FaceSheet::Draw(a, b, scale), shrink);
    engine::Font::Shutdown();
    const bool ppm = out.size() >= 4 && out.compare(out.size() - 4, 4, ".ppm") == 0;
    const bool written = ppm ? WritePpm(sheet, out) : engine::PngFile::Save(sheet, out);
    if (!written) {
        engine::Log::Error("The contact sheet could not be written to " + out);
        return 1;
    }
    std::printf("wrote %s (%d x %d)\n", out.c_str(), sheet.Width(), sheet.Height());
    return 0;
}
