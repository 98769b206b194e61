// Draws every card picture of both face styles onto one contact sheet for review:
//   facesheet --out sheet.png [--scale 0.5] [--pixels-per-unit 100]
// A name ending in .ppm writes a plain PPM instead of a PNG.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "content/faces/CardFaceSet.h"
#include "content/faces/FaceLayout.h"
#include "engine/platform/Log.h"
#include "engine/render/Font.h"
#include "engine/render/PngFile.h"
#include "engine/render/Raster.h"

namespace {

using content::CardFaceSet;
using content::CounterDirection;
using content::FaceLayout;
using content::FaceStyle;
using engine::Color32;
using engine::Image;
using engine::Raster;

constexpr Color32 Felt{0x2E, 0x5E, 0x4E, 255};
constexpr int Gap = 16;
constexpr int LabelHeight = 26;

// One cell of the sheet: pictures drawn over each other, centred, with a label below.
struct Cell {
    std::string Label;
    std::vector<const Image*> Layers;
};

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

// Rows of cells at the given scale; one row at phone size shows what a player sees on the table.
Image Layout(const std::vector<std::vector<Cell>>& rows, const std::vector<float>& scales, float toFaceUnits) {
    int width = 0, height = Gap;
    std::vector<int> rowHeights;
    for (size_t r = 0; r < rows.size(); ++r) {
        const int cellW = static_cast<int>(FaceLayout::GlowWidth * scales[r]);
        const int cellH = static_cast<int>(FaceLayout::GlowHeight * scales[r]) + LabelHeight;
        width = std::max(width, Gap + static_cast<int>(rows[r].size()) * (cellW + Gap));
        rowHeights.push_back(cellH);
        height += cellH + Gap;
    }
    Image sheet(width, height, Felt);
    Raster raster(sheet);
    int top = Gap;
    for (size_t r = 0; r < rows.size(); ++r) {
        const float s = scales[r];
        const float cellW = FaceLayout::GlowWidth * s;
        float left = Gap;
        for (const Cell& cell : rows[r]) {
            const glm::vec2 centre{left + 0.5f * cellW, float(top) + 0.5f * FaceLayout::GlowHeight * s};
            for (const Image* layer : cell.Layers) {
                const glm::vec2 size = glm::vec2(layer->Width(), layer->Height()) * toFaceUnits * s;
                raster.Blit(*layer, centre - 0.5f * size, size);
            }
            Raster::TextStyle label;
            label.Face = engine::Font::Face::Sans;
            label.PixelHeight = 15;
            label.MaxWidth = cellW;
            label.Fill = Raster::Paint::Solid({235, 240, 230, 255});
            raster.Text(cell.Label, {centre.x, float(top + rowHeights[r]) - 0.5f * LabelHeight}, label);
            left += cellW + Gap;
        }
        top += rowHeights[r] + Gap;
    }
    return sheet;
}

const char* TypeName(int type) {
    static const char* names[] = {"empty slot", "2",   "4",    "8",    "16",   "32",   "64",        "128",       "256",
                                  "512",        "1024", "2048", "hammer", "wild", "bomb", "ascending", "descending"};
    return names[type];
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes a contact sheet of every card picture"};
    std::string out;
    float scale = 0.5f;
    float pixelsPerUnit = CardFaceSet::DefaultPixelsPerWorldUnit;
    app.add_option("--out", out, "picture to write (.png or .ppm)")->required();
    app.add_option("--scale", scale, "size of the pictures on the sheet")->check(CLI::Range(0.1f, 2.0f));
    app.add_option("--pixels-per-unit", pixelsPerUnit, "pixels a world unit the faces are drawn at")
        ->check(CLI::Range(10.0f, 400.0f));
    CLI11_PARSE(app, argc, argv);

    const auto start = std::chrono::steady_clock::now();
    const CardFaceSet sets[] = {CardFaceSet(FaceStyle::A, pixelsPerUnit), CardFaceSet(FaceStyle::B, pixelsPerUnit)};
    // The sheet lays pictures out in face units whatever size they were drawn at.
    const float toFaceUnits = FaceLayout::UnitsPerWorldUnit / pixelsPerUnit;
    const auto made = std::chrono::steady_clock::now();
    for (const CardFaceSet& set : sets) {
        for (const auto& face : set.Faces()) face.Texture->Pixels();
        for (const auto& texture : {set.CardBack(), set.IceBelow(), set.IceAbove(), set.Glow(),
                                    set.CounterBadge(CounterDirection::Ascending),
                                    set.CounterBadge(CounterDirection::Descending)})
            texture->Pixels();
    }
    const auto drawn = std::chrono::steady_clock::now();
    auto ms = [](auto a, auto b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
    std::printf("sets made in %.3f ms; %d pictures drawn in %.1f ms\n", ms(start, made),
                2 * (CardFaceSet::TypeCount + 6), ms(made, drawn));

    std::vector<std::vector<Cell>> rows;
    std::vector<float> scales;
    for (const CardFaceSet& set : sets) {
        const std::string name = set.Style() == FaceStyle::A ? "A " : "B ";
        std::vector<Cell> first, second;
        for (int type = 0; type < CardFaceSet::TypeCount; ++type)
            (type < 9 ? first : second).push_back({name + TypeName(type), {&set.Face(type).Texture->Pixels()}});
        second.push_back({name + "back", {&set.CardBack()->Pixels()}});
        rows.push_back(first);
        rows.push_back(second);
        scales.push_back(scale);
        scales.push_back(scale);
        const auto& face8 = set.Face(3).Texture->Pixels();
        rows.push_back({
            {name + "frozen 8", {&face8, &set.IceBelow()->Pixels()}},
            {name + "double frozen 8", {&face8, &set.IceBelow()->Pixels(), &set.IceAbove()->Pixels()}},
            {name + "glowing 8", {&set.Glow()->Pixels(), &face8}},
            {name + "ascending 64", {&set.CounterFace(6, CounterDirection::Ascending)->Pixels()}},
            {name + "descending 512", {&set.CounterFace(9, CounterDirection::Descending)->Pixels()}},
            {name + "frozen wild", {&set.Face(13).Texture->Pixels(), &set.IceBelow()->Pixels()}},
        });
        scales.push_back(scale);
        // Roughly the size of a card on a phone held upright.
        std::vector<Cell> small;
        for (int type = 1; type <= 14; ++type) small.push_back({TypeName(type), {&set.Face(type).Texture->Pixels()}});
        rows.push_back(small);
        scales.push_back(0.3f);
    }
    const Image sheet = Layout(rows, scales, toFaceUnits);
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
