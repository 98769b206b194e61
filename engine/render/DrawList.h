#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Image.h"

namespace engine {

class Texture;

// One corner of a triangle on a picture: pixels from the top left, colour, texture position.
struct DrawVertex {
    float X, Y;
    Color32 Tint;
    float U, V;
};

// The quads of one picture seen through one view, sortable far to near. Renderers add to it;
// the renderer turns it into triangles.
class DrawList {
public:
    // Corners on the picture (pixels from the top left) and the depth of the quad's centre
    // (-1 nearest .. 1 farthest).
    struct Quad {
        std::array<glm::vec2, 4> Pixels;
        float Depth = 0.0f;
    };
    struct Item {
        Texture* Source;  // null for plain colour
        float Depth;
        uint32_t FirstVertex;
        // 1 x 1: four corners from the bottom left, anticlockwise. More: a grid of
        // (Columns + 1) x (Rows + 1) vertices, row by row from the bottom left.
        uint16_t Columns = 1;
        uint16_t Rows = 1;
        // Lower layers are drawn first whatever their depth (a room's walls before its furniture).
        int16_t Layer = 0;
    };
    // How flat faces are shaded in this view: by the angle between their normal and the light.
    struct Lighting {
        glm::vec3 Direction{0.0f, -1.0f, 0.0f};  // where the light travels, unit length
        Color Colour = Color::Black();
        Color Ambient = Color::White();  // no light: faces show their own colour
    };
    // Cells a side of a surface seen in perspective, so its picture does not bend along the
    // diagonal (SDL maps textures flat across each triangle).
    static constexpr int PerspectiveCells = 8;

    // Starts a new picture of width x height pixels seen through this view-projection; right and
    // up are the view's axes in the world, along which particles face the viewer.
    void Begin(const glm::mat4& viewProjection, int width, int height, const glm::vec3& viewRight = {1, 0, 0},
               const glm::vec3& viewUp = {0, 1, 0});
    void SetLighting(const Lighting& lighting) { _lighting = lighting; }
    const Lighting& GetLighting() const { return _lighting; }
    const glm::mat4& ViewProjection() const { return _viewProjection; }

    // Projects four corners; false when the quad lies behind the eye or beyond the depth range.
    bool Project(const std::array<glm::vec3, 4>& corners, Quad& out) const;
    // Twice the area enclosed by the corners as seen, positive when they run anticlockwise.
    static float SignedArea(const Quad& quad);

    void Add(Texture* texture, const Quad& quad, const std::array<glm::vec2, 4>& uvs, Color32 tint);
    // A grid of (columns + 1) x (rows + 1) points with their texture positions, row by row from
    // the bottom left, drawn as one item at the depth given.
    void AddGrid(Texture* texture, int columns, int rows, const std::vector<glm::vec3>& points,
                 const std::vector<glm::vec2>& uvs, float depth, Color32 tint);
    // A surface of the world already projected as quad: seen in perspective it is cut into a
    // grid of cells, each projected on its own.
    void AddSurface(Texture* texture, const std::array<glm::vec3, 4>& corners, const Quad& quad,
                    const std::array<glm::vec2, 4>& uvs, Color32 tint);
    // A plain polygon of three or four points given in clip space, all in front of the eye, one
    // colour; a triangle goes in as a quad whose last two corners are the same.
    void AddFlat(const glm::vec4* clip, int count, float depth, int16_t layer, Color32 tint);
    // The items from `first` on take the mean of their depths, so the sort keeps them together
    // in the order they were added in (the faces of one stack).
    void JoinFrom(size_t first);
    // Layer by layer, far to near; quads at the same depth keep the order they were added in.
    void SortFarToNear();

    int Width() const { return _width; }
    int Height() const { return _height; }
    const glm::vec3& ViewRight() const { return _viewRight; }
    const glm::vec3& ViewUp() const { return _viewUp; }
    const std::vector<Item>& Items() const { return _items; }
    const std::vector<DrawVertex>& Vertices() const { return _vertices; }

private:
    glm::mat4 _viewProjection{1.0f};
    int _width = 0;
    int _height = 0;
    glm::vec3 _viewRight{1, 0, 0};
    glm::vec3 _viewUp{0, 1, 0};
    Lighting _lighting;
    std::vector<Item> _items;
    std::vector<DrawVertex> _vertices;
};

}  // namespace engine
