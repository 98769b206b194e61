/*
 * Registers a recipe that builds a sound manager object in a given world, with a looping audio
 * source beside it.
 */
#include "content/sounds/SoundManagerTemplate.h"

#include "content/sounds/SoundLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/core/SoundManager.h"

namespace content {

void RegisterSoundManagerTemplate() {
    engine::TemplateRegistry::Register("Core/SoundManager", [](engine::World& world) -> engine::SceneObject& {
        engine::SceneObject& object = world.CreateObject("SoundManager");
        auto& music = object.AddComponent<engine::AudioSource>();
        music.Loop = true;
        // The library is fetched inside the recipe, so the managers it builds share the same
        // clips.
        SoundLibrary::Shared().AssignTo(object.AddComponent<Core::SoundManager>());
        return object;
    });
}

}  // namespace content
