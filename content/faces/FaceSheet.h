#pragma once
#include "content/faces/CardFaceSet.h"
#include "engine/render/Image.h"

namespace content {

// A contact sheet of every card picture of both face sets for review: per set the catalogue's
// faces and the back, the overlays laid on an 8 and the counting cards, and a row of the
// playable faces at about the size a phone shows them. Pictures are laid out in face units
// whatever size they were drawn at, so `scale` 0.3 shows faces drawn at 30 pixels a world unit
// pixel for pixel.
class FaceSheet {
public:
    static constexpr float PhoneScale = 0.3f;
    // Number of pictures DrawPictures draws for one set.
    static constexpr int PicturesPerSet = CardFaceSet::TypeCount + 6;

    static engine::Image Draw(const CardFaceSet& a, const CardFaceSet& b, float scale);
    // Draws every picture of the set that is not drawn yet (faces, back, overlays, badges).
    static void DrawPictures(const CardFaceSet& set);
    // Every factor x factor block of pixels averaged into one, for small reference pictures.
    static engine::Image Shrink(const engine::Image& sheet, int factor);
};

}  // namespace content
