#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class QuadRenderer;
}

namespace Cards::CardComponents::BombCards {

// A number printed on a card: the text is drawn into a small picture shown by the quad of the
// same object, as wide as the text needs at the label's height.
class BombCounterLabel : public engine::Component {
public:
    static constexpr int PixelHeight = 96;

    float Height = 1.0f;  // world units

    void SetText(const std::string& text);
    const std::string& GetText() const { return _text; }

protected:
    // Takes the quad.
    void OnCreate() override;

private:
    engine::QuadRenderer* _quad = nullptr;
    std::string _text;
};

}  // namespace Cards::CardComponents::BombCards
