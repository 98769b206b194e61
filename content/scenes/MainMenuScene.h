#pragma once

namespace content {

// The room screens: "MainMenu" (with the rooms) and "MainMenuNoMeta" (without).
void RegisterMainMenuScenes();

}  // namespace content
