#pragma once
#include <memory>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

// A copy of a picture with embers and holes burnt into it for a dissolve amount between 1
// (whole) and 0 (gone). It is remade only when the source or the amount (in coarse steps) changes.
class DissolvedTexture {
public:
    static constexpr int Steps = 64;
    static constexpr float EdgeWidth = 0.08f;

    // The picture to draw: the source itself while whole, null once gone.
    Texture* For(const TexturePtr& source, float amount);

private:
    void MakeNoise(int width, int height);

    TexturePtr _result;
    std::weak_ptr<Texture> _source;
    uint64_t _sourceVersion = 0;
    // The source's picture, kept while it dissolves: the renderer may have let go of its own.
    Image _sourcePixels;
    int _step = -1;
    std::vector<float> _noise;  // 0..1 a pixel, the amount below which the pixel is gone
    int _noiseWidth = 0;
    int _noiseHeight = 0;
};

}  // namespace engine
