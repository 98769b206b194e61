/*
 * Draws a label from a cached picture of its text. Collect builds a Key from what shapes the
 * picture, calls Render only when it differs from _rendered, and then places the picture in the
 * rectangle, with the shadow first if there is one. Glyphs are measured and rendered in screen
 * pixels, while placement is done in reference units, so sizes are divided by the canvas scale in
 * between. Colour is applied when drawing and is not part of the key, so fading a label does not
 * remake its picture.
 */
#include "engine/ui/UIText.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"

namespace engine {

namespace {
// Column and Row rely on the order of the Alignment values, three to a row: Right is 5, which
// gives column 2 and row 1.
int Column(UIText::Alignment a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(UIText::Alignment a) { return static_cast<int>(a) / 3; }     // 0 top, 1 middle, 2 bottom
}  // namespace

std::vector<std::string> UIText::Lines(const Key& key) const {
    Font::Face face = key.Bold ? Font::Face::SansBold : Font::Face::Sans;
    std::vector<std::string> lines;
    std::stringstream paragraphs(key.Text);
    std::string paragraph;
    while (std::getline(paragraphs, paragraph)) {
        if (key.WrapWidth <= 0) {
            lines.push_back(paragraph);
            continue;
        }
        std::stringstream words(paragraph);
        std::string word, line;
        while (words >> word) {
            std::string longer = line.empty() ? word : line + " " + word;
            int w = 0, h = 0;
            Font::Measure(longer, key.PixelSize, face, w, h);
            // A word wider than the limit gets a line of its own and is not split; the check for
            // an empty line keeps a blank one from being added before it.
            if (w > key.WrapWidth && !line.empty()) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        // An empty paragraph still adds an empty line here, so blank lines in the text survive
        // wrapping.
        lines.push_back(line);
    }
    return lines;
}

void UIText::Render(const Key& key) {
    // Stored before the early return below, so text that renders to nothing is not tried again on
    // each draw.
    _rendered = key;
    Font::Face face = key.Bold ? Font::Face::SansBold : Font::Face::Sans;
    std::vector<Image> rendered;
    int lineHeight = 0, width = 0;
    for (const std::string& line : Lines(key)) {
        rendered.push_back(Font::Render(line, key.PixelSize, face));
        lineHeight = std::max(lineHeight, rendered.back().Height());
        width = std::max(width, rendered.back().Width());
    }
    if (width == 0 || lineHeight == 0) {
        _picture.reset();
        return;
    }
    Image picture(width, lineHeight * static_cast<int>(rendered.size()));
    for (size_t i = 0; i < rendered.size(); ++i) {
        const Image& line = rendered[i];
        // Shorter lines are shifted within the widest: a 60 pixel line in a 100 pixel picture
        // starts at 0, 20 or 40 for left, centre or right.
        int x = (width - line.Width()) * Column(key.Align) / 2;
        for (int y = 0; y < line.Height(); ++y)
            std::memcpy(&picture.At(x, static_cast<int>(i) * lineHeight + y), &line.At(0, y),
                        static_cast<size_t>(line.Width()) * sizeof(Color32));
    }
    if (_picture) _picture->SetPixels(std::move(picture));
    else _picture = std::make_shared<Texture>(std::move(picture), "text");
}

void UIText::Collect(DrawList& list, const glm::mat4& toScreen, const engine::Color& tint) {
    UIRect* rect = Rect();
    if (!rect || Text.empty()) return;
    Canvas* canvas = GetObject().GetComponentInParent<Canvas>();
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    glm::vec2 min = rect->RectMin(), max = rect->RectMax();
    // A font size of 48 at a scale of 1.5 is rendered at 72 pixels. A wrap width of 0 turns
    // wrapping off in Lines.
    Key key{Text, std::max(1, static_cast<int>(std::lround(FontSize * scale))),
            WordWrap ? static_cast<int>((max.x - min.x) * scale) : 0, Bold, Align};
    if (!(key == _rendered)) Render(key);
    if (!_picture) return;

    glm::vec2 size = glm::vec2(static_cast<float>(_picture->Width()), static_cast<float>(_picture->Height())) / scale;
    glm::vec2 origin;  // bottom left of the text block
    origin.x = min.x + (max.x - min.x - size.x) * static_cast<float>(Column(Align)) * 0.5f;
    // y runs upwards, so row 0 puts the block's top at max.y. With a height of 100 and text 40
    // high, row 2 lowers it by 60, down to min.y.
    origin.y = max.y - size.y - (max.y - min.y - size.y) * static_cast<float>(Row(Align)) * 0.5f;
    // The shadow's alpha also takes the label's own alpha, so both fade together.
    if (Shadow.A > 0.0f) Place(list, toScreen, origin + ShadowOffset, size, Shadow * tint.WithAlpha(Color.A * tint.A));
    Place(list, toScreen, origin, size, Color * tint);
}

void UIText::Place(DrawList& list, const glm::mat4& toScreen, glm::vec2 origin, glm::vec2 size, const engine::Color& colour) {
    DrawList::Quad quad;
    if (!Project(list, toScreen, origin, origin + size, quad)) return;
    // Text that lies square on the screen is put on whole pixels, so no glyph is smeared.
    const auto& p = quad.Pixels;
    if (std::abs(p[0].y - p[1].y) < 0.01f && std::abs(p[0].x - p[3].x) < 0.01f) {
        // All four corners move by the same shift, which puts the top left on a whole pixel and
        // leaves the size unchanged.
        glm::vec2 shift = glm::round(p[3]) - p[3];
        for (auto& corner : quad.Pixels) corner += shift;
    }
    static constexpr std::array<glm::vec2, 4> Uvs{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
    list.Add(_picture.get(), quad, Uvs, colour.ToColor32());
}

}  // namespace engine
