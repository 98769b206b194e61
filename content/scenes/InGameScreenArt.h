#pragma once
#include <memory>

#include "engine/render/Texture.h"

namespace engine {
class AnimatorController;
}

namespace content {

// The pictures of the level screen, drawn on first use, and the banners' animation.
class InGameScreenArt {
public:
    static constexpr const char* BannerState = "Show";
    static constexpr float BannerLength = 1.3f;

    // A gold coin with a star.
    static engine::Sprite Coin();
    // The coin a leftover deck card turns into, with its number of coins; one picture per value.
    static engine::TexturePtr CoinWithValue(int coins);
    // A card being thrown away: the discard reward's picture.
    static engine::Sprite DiscardIcon();
    // A 2048 row dot, waiting or filled.
    static engine::Sprite DotEmpty();
    static engine::Sprite DotFull();
    // Green baize with a brass rim, for the screens' panels; show it sliced.
    static engine::Sprite Felt();
    // A streak banner pops in, stays a moment, fades and switches itself off.
    static std::shared_ptr<const engine::AnimatorController> BannerController();
};

}  // namespace content
