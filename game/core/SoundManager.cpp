/*
 * Plays one-shot effects through throwaway audio sources and music through one lasting source. An
 * effect request checks the switch, looks up its clip, and is played at the camera's position,
 * where volume and pitch are set on the source that PlayClipAt returns. Scene loads refresh the
 * remembered camera, and the music switch starts or stops the lasting source. OnCreate must claim
 * the instance first, because OnActivate subscribes only the copy that holds it.
 */
#include "game/core/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "game/core/SettingsManager.h"
#include "game/core/events/CoreEvents.h"

namespace Core {

using Events::CoreEvents;

void SoundManager::OnCreate() {
    // A duplicate leaves here, before it can touch the music source or listen for scene loads.
    if (!ClaimInstance()) return;
    _myMusicSource = GetComponent<engine::AudioSource>();
    if (_myMusicSource) _myMusicSource->Volume = MusicVolume;
    else engine::Log::Error("The sound manager has no audio source for its music; music stays silent");
    GetWorld().SceneLoaded.AddListener(this, &SoundManager::OnSceneLoaded);
}

void SoundManager::OnActivate() {
    // Without _subscribed, switching the object off and on would add the same listeners again.
    if (Instance != this || _subscribed) return;
    _subscribed = true;
    CoreEvents::OnMusicToggled.AddListener(this, &SoundManager::OnMusicToggled);
    CoreEvents::OnSoundFXToggled.AddListener(this, &SoundManager::OnSoundFXToggled);
}

void SoundManager::OnSceneLoaded(const std::string&) {
    if (engine::Camera* camera = engine::Camera::Main()) {
        _mainCameraTransform = &camera->GetObject();
        // Taken once per scene load, so the fallback is the camera's place at that moment, not
        // where it moved later.
        _lastCameraPosition = camera->GetTransform().Position();
    } else {
        engine::Log::Warning("There is no active main camera!");
    }
}

// The camera of the scene loaded last; once it is gone, the last place it was seen.
glm::vec3 SoundManager::CameraPosition() const {
    if (engine::SceneObject* camera = _mainCameraTransform.Get()) return camera->GetTransform().Position();
    return _lastCameraPosition;
}

const engine::AudioClipPtr& SoundManager::ClipOf(Sounds sound) const {
    // Static, because the function returns a reference that must outlive the call; a value outside
    // the enum reaches it after the switch.
    static const engine::AudioClipPtr none;
    switch (sound) {
        case Sounds::CardOpenLongSFX: return CardOpenLongSFX;
        case Sounds::CardOpenShortSFX: return CardOpenShortSFX;
        case Sounds::GameFailSFX: return GameFailSFX;
        case Sounds::GoldIncomeSFX: return GoldIncomeSFX;
        case Sounds::NewItemAppearSFX: return NewItemAppearSFX;
        case Sounds::WinSFX: return WinSFX;
        case Sounds::ComboMerge: return ComboMerge;
        case Sounds::CardComplete2048: return CardComplete2048;
        case Sounds::WildCardCollect: return WildCardCollect;
        case Sounds::PutInSlot: return PutInSlot;
        case Sounds::Discard: return Discard;
    }
    return none;
}

void SoundManager::PlaySFX(Sounds sound) {
    if (!SettingsManager::IsSoundFXOn()) return;
    // An unset clip tests false and is skipped here, so PlayClipAt's warning is not logged for it.
    if (const auto& clip = ClipOf(sound)) PlaySFXAtCamera(clip);
}

void SoundManager::PlaySFX(Sounds sound, int pitch) {
    if (!SettingsManager::IsSoundFXOn()) return;
    if (const auto& clip = ClipOf(sound)) PlaySFXAtCamera(clip, pitch);
}

void SoundManager::PlaySFXAtCamera(const engine::AudioClipPtr& audioClipToPlay) {
    if (engine::AudioSource* source = PlayClipAt(audioClipToPlay, CameraPosition())) source->Volume = SFXVolume;
}

void SoundManager::PlaySFXAtCamera(const engine::AudioClipPtr& audioClipToPlay, int pitch) {
    engine::AudioSource* source = PlayClipAt(audioClipToPlay, CameraPosition());
    if (!source) return;
    source->Volume = SFXVolume;
    // The step is an offset from normal pitch: 0 leaves the clip at 1.0 and 5 gives 1.5.
    source->Pitch = 1.0f + static_cast<float>(pitch) * PitchStep;
}

engine::AudioSource* SoundManager::PlayClipAt(const engine::AudioClipPtr& clip, const glm::vec3& posToPlayAt) {
    // Checked before the object is created, since the clip's length is read below to time its
    // removal.
    if (!clip) {
        engine::Log::Warning("The sound manager was asked to play no clip");
        return nullptr;
    }
    engine::World& world = GetWorld();
    engine::SceneObject& temp = world.CreateObject(TempAudioName);
    temp.GetTransform().SetPosition(posToPlayAt);
    auto& source = temp.AddComponent<engine::AudioSource>();
    source.Clip = clip;
    source.Play();
    // The removal is delayed, so the returned pointer can still be adjusted by the caller, but it
    // must not be kept beyond the clip's length.
    world.Destroy(temp, clip->Length());
    return &source;
}

void SoundManager::PlayMusic(const engine::AudioClipPtr& audioClipToPlay) {
    engine::AudioSource* music = _myMusicSource.Get();
    if (!music) return;
    music->Stop();
    // Replaced even while music is off, so that switching it on later starts the piece requested
    // last.
    music->Clip = audioClipToPlay;
    if (SettingsManager::IsMusicOn()) music->Play();
}

void SoundManager::PlayMusic(Musics musics) {
    switch (musics) {
        // Inside the call MetaMusic means the clip field, as the enumerator needs its Musics
        // prefix; the clip overload is therefore chosen.
        case Musics::MetaMusic: PlayMusic(MetaMusic); return;
        case Musics::InGameMusic: PlayMusic(InGameMusic); return;
    }
}

void SoundManager::StopMusic() {
    if (engine::AudioSource* music = _myMusicSource.Get()) music->Stop();
}

void SoundManager::StartMusic() {
    if (engine::AudioSource* music = _myMusicSource.Get()) music->Play();
}

engine::AudioSource* SoundManager::MusicSource() const { return _myMusicSource.Get(); }

void SoundManager::OnMusicToggled(bool isOn) {
    if (isOn) StartMusic();
    else StopMusic();
}

// Effects already playing finish; later ones are skipped by the switch itself.
void SoundManager::OnSoundFXToggled(bool) {}

}  // namespace Core
