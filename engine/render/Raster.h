#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Font.h"
#include "engine/render/Image.h"

namespace engine {

class RasterCanvas;

// Anti-aliased drawing into a picture with straight alpha, composited "over" what is there.
// Coordinates run from the top-left corner of the picture, y down, in drawing units of `scale`
// pixels each (so one drawing can be made at any size); pixel (x, y) covers the square
// [x, x+1] x [y, y+1] of pixels. Cairo does the drawing; the picture is up to date after every
// call, and pixels a call does not touch keep their exact values.
class Raster {
public:
    // Closed outlines. Where contours overlap they add up (the union is filled); a contour that
    // runs the other way round cuts a hole. The shape makers all run the same way round.
    class Path {
    public:
        using Contour = std::vector<glm::vec2>;

        // Starts a contour; contours drawn point by point are filled as drawn (see AddContour).
        Path& MoveTo(glm::vec2 point);
        Path& CubicTo(glm::vec2 control1, glm::vec2 control2, glm::vec2 end);
        // Adds points along a circle arc; angles in radians, growing clockwise on the picture.
        Path& ArcTo(glm::vec2 centre, float radius, float fromAngle, float toAngle);
        // Ends the current contour (every contour is closed when filled).
        Path& Close();
        // Adds a contour turned the filling way round, or the cutting way round for a hole.
        Path& AddContour(Contour points, bool hole = false);
        Path& Add(const Path& other);
        // Adds every contour of the other path as a hole.
        Path& Cut(const Path& other);

        Path& Rotate(float radians, glm::vec2 pivot);

        const std::vector<Contour>& Contours() const { return _contours; }
        bool Empty() const { return _contours.empty(); }
        // min x, min y, max x, max y of every point; zero when empty.
        glm::vec4 Bounds() const;

        static Path Rect(glm::vec2 min, glm::vec2 size);
        static Path RoundedRect(glm::vec2 min, glm::vec2 size, float radius);
        // The band between a rounded rectangle and the same one shrunk by width on every side.
        static Path RoundedFrame(glm::vec2 min, glm::vec2 size, float radius, float width);
        static Path Circle(glm::vec2 centre, float radius);
        static Path Ellipse(glm::vec2 centre, glm::vec2 radii);
        static Path Ring(glm::vec2 centre, float outerRadius, float innerRadius);
        static Path Polygon(Contour points);
        // A regular polygon with its first corner at the given angle (radians, 0 = right).
        static Path RegularPolygon(glm::vec2 centre, float radius, int corners, float rotation = 0);
        static Path Star(glm::vec2 centre, float outerRadius, float innerRadius, int points, float rotation = 0);
        // A thick line with round ends.
        static Path Line(glm::vec2 from, glm::vec2 to, float width);
        // A thick line through the points with round joins and ends.
        static Path Polyline(const Contour& points, float width, bool closed = false);

    private:
        Contour& Current();
        std::vector<Contour> _contours;
        bool _open = false;
    };

    // What a shape is filled with: one colour or a two-colour gradient, times Opacity.
    struct Paint {
        enum class Kind { Solid, Linear, Radial };
        Kind Type = Kind::Solid;
        Color32 From{255, 255, 255, 255};
        Color32 To{255, 255, 255, 255};
        glm::vec2 Start{0, 0};  // linear: where From is; radial: the centre
        glm::vec2 End{0, 0};    // linear: where To is
        float Radius = 0;       // radial: where To is reached
        float Opacity = 1;

        static Paint Solid(Color32 colour, float opacity = 1);
        static Paint Linear(glm::vec2 start, Color32 from, glm::vec2 end, Color32 to);
        static Paint Radial(glm::vec2 centre, float radius, Color32 inner, Color32 outer);
    };

    struct TextStyle {
        Font::Face Face = Font::Face::SansBold;
        int PixelHeight = 32;
        Paint Fill = Paint::Solid({255, 255, 255, 255});
        // The text is shrunk to fit when its ink is wider (0: no limit).
        float MaxWidth = 0;
        float OutlineWidth = 0;
        Color32 OutlineColour{0, 0, 0, 255};
        float ShadowSoftness = 0;  // blur radius of the shadow; 0 with a visible colour is a hard shadow
        glm::vec2 ShadowOffset{0, 0};
        Color32 ShadowColour{0, 0, 0, 0};
    };

    // How a line is drawn: its width, how segments meet and how open ends look, and dashes.
    struct StrokeStyle {
        enum class Join { Miter, Round, Bevel };
        enum class Cap { Butt, Round, Square };
        float Width = 1;
        Join Joins = Join::Round;
        Cap Ends = Cap::Round;
        // Lengths of dash, gap, dash ... along the line; empty for a solid line.
        std::vector<float> Dashes;
    };

    explicit Raster(Image& target, float scale = 1.0f);
    ~Raster();
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;

    void Fill(const Path& path, const Paint& paint);
    // Draws along every contour of the path, each a closed outline.
    void Stroke(const Path& path, const StrokeStyle& style, const Paint& paint);
    // Draws along the points as one open line.
    void Stroke(const Path::Contour& points, const StrokeStyle& style, const Paint& paint);
    // A soft copy of the shape, moved by offset and blurred over about `softness` drawing units.
    void Shadow(const Path& path, glm::vec2 offset, float softness, Color32 colour);
    // Draws the picture stretched into the rectangle, its colours multiplied by tint.
    void Blit(const Image& picture, glm::vec2 min, glm::vec2 size, Color32 tint = {255, 255, 255, 255});
    // Draws one line of text with its ink centred on the point; returns the ink rectangle
    // (min x, min y, max x, max y), or zeros when nothing could be drawn.
    glm::vec4 Text(const std::string& text, glm::vec2 centre, const TextStyle& style);

    // Later drawing only lands inside the shape (and inside every earlier clip).
    void SetClip(const Path& path);
    void ClearClip();

private:
    // The Cairo surface over the picture, made on the first drawing call.
    RasterCanvas& Canvas();
    // False, with a log line for broken points, when there is nothing to draw.
    bool Drawable(const std::vector<Path::Contour>& contours) const;
    // White-on-transparent glyphs (as Font::Render makes them) with their ink centred on a pixel
    // point; every size in the style is in pixels already. Returns the ink rectangle in pixels.
    glm::vec4 DrawGlyphs(const Image& glyphs, glm::vec2 centre, const TextStyle& style);
    void StrokeContours(const std::vector<Path::Contour>& contours, bool closed, const StrokeStyle& style,
                        const Paint& paint);

    Image& _target;
    float _scale;
    std::unique_ptr<RasterCanvas> _canvas;
};

}  // namespace engine
