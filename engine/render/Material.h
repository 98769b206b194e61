#pragma once
#include <map>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// How a renderer colours its surface: a main texture, a tint and named floats that effects read.
class Material {
public:
    // 1 shows the surface whole, 0 has dissolved it away; values between burn holes into it.
    static constexpr const char* DissolveAmount = "_DissolveAmount";

    TexturePtr MainTexture;
    engine::Color Tint = engine::Color::White();

    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    bool HasFloat(const std::string& name) const { return _floats.count(name) > 0; }

private:
    std::map<std::string, float> _floats;
};

}  // namespace engine
