#pragma once

namespace content {

// The first scene: the game's title on the parlour wallpaper while the start-up hands over.
void RegisterLoginScene();
inline constexpr const char* LoginSceneName = "Login";

}  // namespace content
