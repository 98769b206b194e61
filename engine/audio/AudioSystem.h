#pragma once
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

class AudioSource;
class SdlAudioBackend;
class World;

// Starts what was asked to play this frame (once its clip is made), keeps every playing
// source's time on the world's clock and ends sources whose clip has run out. Copies of one
// clip started in the same frame share the loudness of a single play. Busy only while a clip
// that ends is playing or one is being made: looping music alone lets an idle window sleep.
class AudioSystem : public System {
public:
    static constexpr float MinPitch = 0.05f;
    static constexpr float MaxPitch = 4.0f;

    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Sound through the audio device, or silence with one log line when there is none. The
    // device is looked for once the first frame is on screen, on a thread of its own, so a slow
    // or missing one never holds up a frame and the search never competes with the first one;
    // until it is there the game is silent, and what plays when it arrives starts on it.
    static std::unique_ptr<AudioSystem> WithDevice();
    static std::unique_ptr<AudioSystem> Silent();
    // The world's audio system; a silent one is added when the world has none yet.
    static AudioSystem& Of(World& world);

    FramePhase Phase() const override { return FramePhase::Late; }
    void Tick(World& world, float deltaTime) override;
    bool IsBusy() const override;

    AudioBackend& Backend() { return *_backend; }
    // Waits for the audio device being opened, and takes it (or the silence) at once.
    void AwaitDevice();
    size_t PlayingCount() const;

private:
    struct Opened {
        std::unique_ptr<SdlAudioBackend> Device;  // null when there is none
        std::string Error;
    };
    friend class AudioSource;
    void StartOpening();
    void TakeDevice();
    void Begin(AudioSource& source);
    void End(AudioSource& source);
    void StartWaiting();
    void StartVoice(AudioSource& source, float share);

    std::unique_ptr<AudioBackend> _backend;
    bool _deviceWanted = false;    // and not looked for yet
    std::future<Opened> _opening;  // the audio device on its way
    std::vector<Ref<AudioSource>> _playing;
};

}  // namespace engine
