/*
 * Shows a text on the object's quad by measuring it, giving the quad a new texture of that pixel
 * size and fitting the quad's width to the text's proportions.
 */
#include "game/cards/components/bomb/BombCounterLabel.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/QuadRenderer.h"

namespace Cards::CardComponents::BombCards {

namespace {
constexpr engine::Font::Face LabelFace = engine::Font::Face::SansBold;
}

void BombCounterLabel::OnCreate() { _quad = GetComponent<engine::QuadRenderer>(); }

void BombCounterLabel::SetText(const std::string& text) {
    _text = text;
    // The text is stored before this test, so GetText answers even without a quad.
    if (!_quad) return;
    int width = 0;
    int height = 0;
    engine::Font::Measure(text, PixelHeight, LabelFace, width, height);
    // Text with no extent clears the picture and collapses the quad, which also keeps the division
    // by height below away from zero.
    if (width <= 0 || height <= 0) {
        _quad->GetMaterial().MainTexture = nullptr;
        _quad->Width = 0.0f;
        return;
    }
    // Drawn when first shown: a headless run that draws nothing never renders the text.
    _quad->GetMaterial().MainTexture = std::make_shared<engine::Texture>(
        width, height, [text] { return engine::Font::Render(text, PixelHeight, LabelFace); }, "Counter " + text);
    _quad->Height = Height;
    // A text measured at 48 x 96 pixels with Height 1 gives a quad 0.5 wide.
    _quad->Width = Height * static_cast<float>(width) / static_cast<float>(height);
}

}  // namespace Cards::CardComponents::BombCards
