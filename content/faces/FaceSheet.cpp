/*
 * Lays the pictures of two face sets out as rows of labelled cells on one sheet. AddRows turns a
 * set into rows that only point at the set's pictures, so both sets must stay alive and unchanged
 * until the drawing is done. Draw goes through the rows twice, first to measure the sheet and then
 * to fill it, and both passes must use the same sizes. Shrink works on any finished picture and
 * does not depend on the rest.
 */
#include "content/faces/FaceSheet.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/faces/FaceLayout.h"
#include "engine/render/Font.h"
#include "engine/render/Raster.h"

namespace content {

using engine::Color32;
using engine::Image;
using engine::Raster;

namespace {

constexpr Color32 Felt{0x2E, 0x5E, 0x4E, 255};
constexpr int Gap = 16;
constexpr int LabelHeight = 26;

// One cell of the sheet: pictures drawn over each other, centred, with a label below.
struct Cell {
    std::string Label;
    std::vector<const Image*> Layers;
};

// The set is kept for its pixel density, which Draw needs to bring pictures of either set to a
// common size.
struct Row {
    const CardFaceSet* Set;
    std::vector<Cell> Cells;
    float Scale;
};

// Indexed directly by type ID without a range check: valid from 0 to 16, and a new card type needs
// a name here.
const char* TypeName(int type) {
    static const char* names[] = {"empty slot", "2",   "4",    "8",    "16",   "32",   "64",        "128",       "256",
                                  "512",        "1024", "2048", "hammer", "wild", "bomb", "ascending", "descending"};
    return names[type];
}

void AddRows(const CardFaceSet& set, float scale, std::vector<Row>& rows) {
    const std::string name = set.Style() == FaceStyle::A ? "A " : "B ";
    std::vector<Cell> first, second;
    // Types 0 to 8 fill the first row; the others share the second with the back.
    for (int type = 0; type < CardFaceSet::TypeCount; ++type)
        (type < 9 ? first : second).push_back({name + TypeName(type), {&set.Face(type).Texture->Pixels()}});
    second.push_back({name + "back", {&set.CardBack()->Pixels()}});
    rows.push_back({&set, first, scale});
    rows.push_back({&set, second, scale});
    // Type 3 is the 8, because a numbered type shows 2 to the power of its ID; likewise 6 is the
    // 64 and 9 the 512 below.
    const Image& face8 = set.Face(3).Texture->Pixels();
    const Image& below = set.IceBelow()->Pixels();
    // Ice goes after the face to lie over it, whereas the glow goes first so that the card covers
    // its middle.
    rows.push_back({&set,
                   {
                        {name + "frozen 8", {&face8, &below}},
                        {name + "double frozen 8", {&face8, &below, &set.IceAbove()->Pixels()}},
                        {name + "glowing 8", {&set.Glow()->Pixels(), &face8}},
                        {name + "ascending 64", {&set.CounterFace(6, CounterDirection::Ascending)->Pixels()}},
                        {name + "descending 512", {&set.CounterFace(9, CounterDirection::Descending)->Pixels()}},
                        {name + "frozen wild", {&set.Face(13).Texture->Pixels(), &below}},
                    },
                    scale});
    // The phone row ignores the requested scale. It takes types 1 to 14, leaving out the empty
    // slot and the ascending and descending pictures.
    std::vector<Cell> small;
    for (int type = 1; type <= 14; ++type) small.push_back({TypeName(type), {&set.Face(type).Texture->Pixels()}});
    rows.push_back({&set, small, FaceSheet::PhoneScale});
}

}  // namespace

Image FaceSheet::Draw(const CardFaceSet& a, const CardFaceSet& b, float scale) {
    std::vector<Row> rows;
    AddRows(a, scale, rows);
    AddRows(b, scale, rows);
    // The height starts with the top margin, and each row then adds the gap below itself.
    int width = 0, height = Gap;
    for (const Row& row : rows) {
        // Every cell has the size of the glow, which is larger than a card, so haloes do not run
        // into their neighbours. At scale 0.3 a cell is 108 pixels wide, and 14 of them need 16 +
        // 14 * (108 + 16) = 1752 pixels.
        const int cellW = static_cast<int>(FaceLayout::GlowWidth * row.Scale);
        width = std::max(width, Gap + static_cast<int>(row.Cells.size()) * (cellW + Gap));
        height += static_cast<int>(FaceLayout::GlowHeight * row.Scale) + LabelHeight + Gap;
    }
    Image sheet(width, height, Felt);
    Raster raster(sheet);
    int top = Gap;
    for (const Row& row : rows) {
        const float s = row.Scale;
        // Pictures are in pixels of their set; the sheet lays them out in face units.
        const float toFaceUnits = FaceLayout::UnitsPerWorldUnit / row.Set->PixelsPerWorldUnit();
        // Kept unrounded, unlike in the measuring pass. Each cell can drift by less than a pixel,
        // which for 14 cells still fits in the right margin of 16.
        const float cellW = FaceLayout::GlowWidth * s;
        const int rowHeight = static_cast<int>(FaceLayout::GlowHeight * s) + LabelHeight;
        float left = Gap;
        for (const Cell& cell : row.Cells) {
            // The centre of the picture area, without the label strip. All layers share it, so a
            // glow and a smaller face line up.
            const glm::vec2 centre{left + 0.5f * cellW, float(top) + 0.5f * FaceLayout::GlowHeight * s};
            for (const Image* layer : cell.Layers) {
                // For a set drawn at 200 pixels a world unit, a face 600 pixels wide becomes 300
                // face units, and at scale 0.3 it takes 90 pixels on the sheet.
                const glm::vec2 size = glm::vec2(layer->Width(), layer->Height()) * toFaceUnits * s;
                raster.Blit(*layer, centre - 0.5f * size, size);
            }
            Raster::TextStyle label;
            label.Face = engine::Font::Face::Sans;
            label.PixelHeight = 15;
            label.MaxWidth = cellW;
            label.Fill = Raster::Paint::Solid({235, 240, 230, 255});
            raster.Text(cell.Label, {centre.x, float(top + rowHeight) - 0.5f * LabelHeight}, label);
            left += cellW + Gap;
        }
        top += rowHeight + Gap;
    }
    return sheet;
}

// The pixels returned are dropped, since the calls are made only to have the pictures drawn. The
// back, two ice layers, glow and two badges are the 6 that PicturesPerSet adds to the type count,
// so the two must change together.
void FaceSheet::DrawPictures(const CardFaceSet& set) {
    for (const auto& face : set.Faces()) face.Texture->Pixels();
    for (const auto& texture : {set.CardBack(), set.IceBelow(), set.IceAbove(), set.Glow(),
                                set.CounterBadge(CounterDirection::Ascending),
                                set.CounterBadge(CounterDirection::Descending)})
        texture->Pixels();
}

Image FaceSheet::Shrink(const Image& sheet, int factor) {
    if (factor <= 1) return sheet;
    // Whole blocks only: a sheet 1001 pixels wide shrunk by 4 becomes 250 wide, and its last
    // column is left out.
    Image small(sheet.Width() / factor, sheet.Height() / factor);
    const int count = factor * factor;
    for (int y = 0; y < small.Height(); ++y)
        for (int x = 0; x < small.Width(); ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const Color32& c = sheet.At(x * factor + dx, y * factor + dy);
                    sum[0] += c.R;
                    sum[1] += c.G;
                    sum[2] += c.B;
                    sum[3] += c.A;
                }
            // Adding half the count rounds to the nearest value instead of down: with factor 2, a
            // sum of 10 gives (10 + 2) / 4 = 3.
            auto mean = [&](int v) { return static_cast<uint8_t>((v + count / 2) / count); };
            small.At(x, y) = {mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])};
        }
    return small;
}

}  // namespace content
