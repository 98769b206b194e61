#pragma once
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

// A text label in its rectangle. The text is drawn at the screen's real pixel size (its font
// size times the canvas scale), so it stays sharp on any screen; the picture is remade only
// when the text, its size, face, wrapping width or alignment change.
class UIText : public UIGraphic {
public:
    enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    std::string Text;
    float FontSize = 48.0f;  // reference units
    Alignment Align = Alignment::Center;
    bool Bold = true;
    // Breaks lines between words to fit the rectangle's width; "\n" always breaks.
    bool WordWrap = true;
    // A copy of the text drawn behind it, offset in reference units; clear for none. It keeps
    // light labels readable over a busy picture.
    engine::Color Shadow = engine::Color::Clear();
    glm::vec2 ShadowOffset{3.0f, -4.0f};

    UIText() { RaycastTarget = false; }

    void Collect(DrawList& list, const glm::mat4& toScreen, const engine::Color& tint) override;

private:
    struct Key {
        std::string Text;
        int PixelSize = -1;
        int WrapWidth = -1;
        bool Bold = false;
        Alignment Align = Alignment::Center;
        bool operator==(const Key&) const = default;
    };
    void Render(const Key& key);
    void Place(DrawList& list, const glm::mat4& toScreen, glm::vec2 origin, glm::vec2 size, const engine::Color& colour);
    std::vector<std::string> Lines(const Key& key) const;

    Key _rendered;
    TexturePtr _picture;
};

}  // namespace engine
