#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "game/core/PersistentSingleton.h"
#include "game/core/Sounds.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

namespace Core {

// Plays the short effects, each on a temporary object at the camera that removes itself when
// its clip has played, and the background music on the manager's own audio source. Both obey
// the player's switches. Created from the template "Core/SoundManager"; survives scene changes.
class SoundManager : public PersistentSingleton<SoundManager> {
public:
    static constexpr float SFXVolume = 1.0f;
    static constexpr float MusicVolume = 0.2f;
    static constexpr float PitchStep = 0.1f;
    static constexpr const char* TempAudioName = "TempAudio";

    // Authored clips, set by the template.
    engine::AudioClipPtr CardOpenLongSFX;
    engine::AudioClipPtr CardOpenShortSFX;
    engine::AudioClipPtr GameFailSFX;
    engine::AudioClipPtr GoldIncomeSFX;
    engine::AudioClipPtr NewItemAppearSFX;
    engine::AudioClipPtr WinSFX;
    engine::AudioClipPtr ComboMerge;
    engine::AudioClipPtr CardComplete2048;
    engine::AudioClipPtr WildCardCollect;
    engine::AudioClipPtr PutInSlot;
    engine::AudioClipPtr Discard;
    engine::AudioClipPtr InGameMusic;
    engine::AudioClipPtr MetaMusic;

    // Nothing when sound effects are off or the value names no effect.
    void PlaySFX(Sounds sound);
    // As above at pitch 1 + pitch * 0.1 (step 3 plays at 1.3).
    void PlaySFX(Sounds sound, int pitch);
    void PlaySFXAtCamera(const engine::AudioClipPtr& audioClipToPlay);
    void PlaySFXAtCamera(const engine::AudioClipPtr& audioClipToPlay, int pitch);
    // A "TempAudio" object at the point playing the clip, destroyed after the clip's length;
    // null (with a log line) when there is no clip.
    engine::AudioSource* PlayClipAt(const engine::AudioClipPtr& clip, const glm::vec3& posToPlayAt);

    // Replaces the music's clip; it starts only when music is on.
    void PlayMusic(const engine::AudioClipPtr& audioClipToPlay);
    void PlayMusic(Musics musics);
    void StopMusic();
    // Starts the music whatever the switch says.
    void StartMusic();

    engine::AudioSource* MusicSource() const;
    const engine::AudioClipPtr& ClipOf(Sounds sound) const;

protected:
    // Claims the instance, takes the music source and listens for scene loads.
    void OnCreate() override;
    // Subscribes to the switches once; the manager listens for the whole run.
    void OnActivate() override;

private:
    void OnSceneLoaded(const std::string& sceneName);
    void OnMusicToggled(bool isOn);
    void OnSoundFXToggled(bool isOn);
    glm::vec3 CameraPosition() const;

    engine::Ref<engine::AudioSource> _myMusicSource;
    engine::Ref<engine::SceneObject> _mainCameraTransform;
    glm::vec3 _lastCameraPosition{0.0f};
    bool _subscribed = false;
};

}  // namespace Core
