#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Adds up the sounds playing on a fixed number of channels into 16-bit frames for the device.
// A sound is 16-bit frames already in the device's layout, kept alive by the caller while it
// plays; the mixer holds no copy. It locks nothing: its owner mixes on the device's thread and
// locks the device around every other call.
class Mixer {
public:
    static constexpr int MaxVolume = 128;

    Mixer(int channels, int deviceChannels);

    // The channel the sound now plays on from its start, or -1 when every channel is busy or the
    // sound is empty.
    int Play(const int16_t* frames, size_t frameCount, int volume, bool loop);
    void SetVolume(int channel, int volume);
    void Halt(int channel);
    bool IsPlaying(int channel) const;
    bool Uses(const int16_t* frames) const;
    // Halts the channels playing these frames, before they are freed.
    void HaltAll(const int16_t* frames);
    // Writes frameCount frames: every playing channel at its volume, summed and clipped. A sound
    // that ends leaves its channel free; a looping one starts again.
    void Mix(int16_t* out, size_t frameCount);
    int ChannelCount() const { return static_cast<int>(_channels.size()); }

private:
    struct Channel {
        const int16_t* Frames = nullptr;  // null: free
        size_t FrameCount = 0;
        size_t Position = 0;
        int Volume = MaxVolume;
        bool Loop = false;
    };
    void Add(Channel& channel, int32_t* sum, size_t frameCount) const;

    std::vector<Channel> _channels;
    size_t _deviceChannels;
    std::vector<int32_t> _sum;
};

}  // namespace engine
