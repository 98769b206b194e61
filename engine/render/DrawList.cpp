/*
 * Collects the quads and grids of one view as items that point into a shared vertex array. Begin
 * sets the view and empties both arrays; the adding methods then append an item together with its
 * vertices, and SortFarToNear reorders the items alone. Project and SignedArea append nothing:
 * they let a caller test a quad before adding it. Any JoinFrom has to come before the sort,
 * because it goes by the order of adding.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::Begin(const glm::mat4& viewProjection, int width, int height, const glm::vec3& viewRight,
                     const glm::vec3& viewUp) {
    _viewProjection = viewProjection;
    _width = width;
    _height = height;
    _viewRight = viewRight;
    _viewUp = viewUp;
    // Lighting goes back to its default with each new picture, so SetLighting has to follow Begin.
    _lighting = Lighting{};
    _items.clear();
    _vertices.clear();
}

bool DrawList::Project(const std::array<glm::vec3, 4>& corners, Quad& out) const {
    float depth = 0.0f;
    for (size_t i = 0; i < corners.size(); ++i) {
        glm::vec4 clip = _viewProjection * glm::vec4(corners[i], 1.0f);
        // One corner at or behind the eye refuses the whole quad, as dividing by such a w would
        // mirror the point or blow it up. out may then be partly filled.
        if (clip.w <= 1e-6f) return false;
        glm::vec3 ndc = glm::vec3(clip) / clip.w;
        // y is turned over because clip space runs up and pixels run down: on 800 x 600, the point
        // (-1, 1) lands on (0, 0) and the centre on (400, 300).
        out.Pixels[i] = {(ndc.x * 0.5f + 0.5f) * static_cast<float>(_width),
                         (0.5f - ndc.y * 0.5f) * static_cast<float>(_height)};
        depth += ndc.z;
    }
    out.Depth = depth / 4.0f;
    // Only the mean depth is tested, so a quad with some corners past the range still passes when
    // its centre is inside.
    return out.Depth >= -1.0f && out.Depth <= 1.0f;
}

float DrawList::SignedArea(const Quad& quad) {
    // The pixels run downwards, so the usual shoelace sum comes out negated.
    float sum = 0.0f;
    // A square of 10 pixels with corners (0,10), (10,10), (10,0), (0,0) sums to -200 and answers
    // 200, twice its area.
    for (size_t i = 0; i < quad.Pixels.size(); ++i) {
        const glm::vec2& a = quad.Pixels[i];
        const glm::vec2& b = quad.Pixels[(i + 1) % quad.Pixels.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return -sum;
}

void DrawList::Add(Texture* texture, const Quad& quad, const std::array<glm::vec2, 4>& uvs, Color32 tint) {
    // The item is pushed before its vertices, so the array's present size is the index of its
    // first one.
    _items.push_back({texture, quad.Depth, static_cast<uint32_t>(_vertices.size())});
    for (size_t i = 0; i < 4; ++i)
        _vertices.push_back({quad.Pixels[i].x, quad.Pixels[i].y, tint, uvs[i].x, uvs[i].y});
}

void DrawList::AddSurface(Texture* texture, const std::array<glm::vec3, 4>& corners, const Quad& quad,
                          const std::array<glm::vec2, 4>& uvs, Color32 tint) {
    float nearest = 0.0f, farthest = 0.0f;
    for (size_t i = 0; i < corners.size(); ++i) {
        // In a perspective view w is the distance in front of the eye, so its spread over the
        // corners tells how far the surface tilts away.
        float w = (_viewProjection * glm::vec4(corners[i], 1.0f)).w;
        nearest = i == 0 ? w : std::min(nearest, w);
        farthest = i == 0 ? w : std::max(farthest, w);
    }
    // Orthographic views (w the same everywhere) and surfaces square to the view need no cuts.
    if (farthest <= nearest * 1.01f) {
        // Distances from 10 to 10.05 still count as square to the view; from 10 to 11 the surface
        // is cut.
        Add(texture, quad, uvs, tint);
        return;
    }
    // The 8 x 8 cells need 9 x 9 = 81 points. Points and texels are mixed with the same s and t,
    // so the picture stays fixed to the surface, and the grid sorts as one item at the quad's
    // depth.
    constexpr int n = PerspectiveCells;
    std::vector<glm::vec3> points;
    std::vector<glm::vec2> texels;
    points.reserve((n + 1) * (n + 1));
    texels.reserve((n + 1) * (n + 1));
    for (int row = 0; row <= n; ++row)
        for (int column = 0; column <= n; ++column) {
            float s = static_cast<float>(column) / n, t = static_cast<float>(row) / n;
            // Corners run bottom left, bottom right, top right, top left.
            points.push_back(glm::mix(glm::mix(corners[0], corners[1], s), glm::mix(corners[3], corners[2], s), t));
            texels.push_back(glm::mix(glm::mix(uvs[0], uvs[1], s), glm::mix(uvs[3], uvs[2], s), t));
        }
    AddGrid(texture, n, n, points, texels, quad.Depth, tint);
}

void DrawList::AddGrid(Texture* texture, int columns, int rows, const std::vector<glm::vec3>& points,
                       const std::vector<glm::vec2>& uvs, float depth, Color32 tint) {
    size_t expected = static_cast<size_t>(columns + 1) * static_cast<size_t>(rows + 1);
    // A grid whose counts do not fit is dropped before anything is pushed, so no item points at
    // vertices that are not there.
    if (columns < 1 || rows < 1 || points.size() != expected || uvs.size() != expected) return;
    _items.push_back({texture, depth, static_cast<uint32_t>(_vertices.size()), static_cast<uint16_t>(columns),
                      static_cast<uint16_t>(rows)});
    for (size_t i = 0; i < points.size(); ++i) {
        glm::vec4 clip = _viewProjection * glm::vec4(points[i], 1.0f);
        // Nothing tests w here, so the points have to lie in front of the eye. Points mixed from
        // four corners that passed Project do.
        glm::vec2 ndc = glm::vec2(clip) / clip.w;
        _vertices.push_back({(ndc.x * 0.5f + 0.5f) * static_cast<float>(_width),
                             (0.5f - ndc.y * 0.5f) * static_cast<float>(_height), tint, uvs[i].x, uvs[i].y});
    }
}

void DrawList::AddFlat(const glm::vec4* clip, int count, float depth, int16_t layer, Color32 tint) {
    if (count < 3 || count > 4) return;
    Item item{nullptr, depth, static_cast<uint32_t>(_vertices.size())};
    item.Layer = layer;
    _items.push_back(item);
    for (int i = 0; i < 4; ++i) {
        // For a triangle the indices run 0, 1, 2, 2, which keeps four vertices for each plain
        // item.
        const glm::vec4& p = clip[std::min(i, count - 1)];
        glm::vec2 ndc = glm::vec2(p) / p.w;
        _vertices.push_back({(ndc.x * 0.5f + 0.5f) * static_cast<float>(_width),
                             (0.5f - ndc.y * 0.5f) * static_cast<float>(_height), tint, 0.0f, 0.0f});
    }
}

void DrawList::JoinFrom(size_t first) {
    if (first >= _items.size()) return;
    float sum = 0.0f;
    for (size_t i = first; i < _items.size(); ++i) sum += _items[i].Depth;
    // The early return leaves at least one item, so the divisor is never zero. Depths of 0.2 and
    // 0.4 both become 0.3.
    const float mean = sum / static_cast<float>(_items.size() - first);
    for (size_t i = first; i < _items.size(); ++i) _items[i].Depth = mean;
}

void DrawList::SortFarToNear() {
    // The sort must be stable: items given one mean depth by JoinFrom compare as equal and keep
    // their order only because of that. The vertices stay put, so each FirstVertex remains right.
    std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
        if (a.Layer != b.Layer) return a.Layer < b.Layer;
        return a.Depth > b.Depth;
    });
}

}  // namespace engine
