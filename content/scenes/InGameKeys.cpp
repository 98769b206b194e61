/*
 * Makes the keyboard driver and the highlight sprite it is handed, as two separate objects.
 */
#include "content/scenes/InGameKeys.h"

#include "content/scenes/InGameScenePictures.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/KeyboardPlay.h"

namespace content {

void AddKeyboardPlay(engine::World& world) {
    engine::SceneObject& highlight = world.CreateObject(InGameKeys::HighlightName);
    highlight.AddComponent<engine::SpriteRenderer>().Sprite = InGameScenePictures::KeyHighlight();
    // Starts hidden; being an object of its own, it can be switched off without stopping the
    // driver.
    highlight.SetActive(false);
    world.CreateObject(InGameKeys::KeyboardPlayName).AddComponent<Core::KeyboardPlay>().Highlight = &highlight;
}

}  // namespace content
