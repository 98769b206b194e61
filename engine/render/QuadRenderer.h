#pragma once
#include "engine/render/DissolvedTexture.h"
#include "engine/render/Renderable.h"

namespace engine {

// A two-sided picture of Width x Height centred on its object, in the object's x-y plane. The
// front (the material's main texture) faces -z, towards a camera that looks along +z; the side
// shown follows from how the corners turn on screen, so a card turning over foreshortens and
// then shows its back by itself. A side without a texture is drawn in the plain tint. The
// material float "_DissolveAmount" (1 when unset) burns the quad away as it falls to 0.
class QuadRenderer : public Renderable {
public:
    float Width = 1.0f;
    float Height = 1.0f;
    TexturePtr BackTexture;

    void Collect(DrawList& list) override;

private:
    DissolvedTexture _frontDissolve;
    DissolvedTexture _backDissolve;
};

}  // namespace engine
