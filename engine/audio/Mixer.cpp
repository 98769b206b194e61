/*
 * Mixes 16-bit sounds in software over a fixed set of channel slots. Play claims the first slot
 * whose Frames is null, Mix adds the claimed slots into a 32-bit sum, and resetting a slot to a
 * default Channel frees it. Lengths and positions count frames, so they are multiplied by
 * _deviceChannels to reach samples.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

namespace engine {

Mixer::Mixer(int channels, int deviceChannels)
    : _channels(static_cast<size_t>(std::max(channels, 0))), _deviceChannels(static_cast<size_t>(std::max(deviceChannels, 1))) {}

int Mixer::Play(const int16_t* frames, size_t frameCount, int volume, bool loop) {
    // Add relies on this: a looping sound of 0 frames would never advance its loop.
    if (!frames || frameCount == 0) return -1;
    auto free = std::find_if(_channels.begin(), _channels.end(), [](const Channel& c) { return !c.Frames; });
    if (free == _channels.end()) return -1;
    *free = {frames, frameCount, 0, std::clamp(volume, 0, MaxVolume), loop};
    return static_cast<int>(free - _channels.begin());
}

void Mixer::SetVolume(int channel, int volume) {
    // An index out of range is ignored, so the -1 of a failed Play can be passed here.
    if (channel >= 0 && channel < ChannelCount()) _channels[static_cast<size_t>(channel)].Volume = std::clamp(volume, 0, MaxVolume);
}

void Mixer::Halt(int channel) {
    if (channel >= 0 && channel < ChannelCount()) _channels[static_cast<size_t>(channel)] = {};
}

bool Mixer::IsPlaying(int channel) const {
    return channel >= 0 && channel < ChannelCount() && _channels[static_cast<size_t>(channel)].Frames;
}

bool Mixer::Uses(const int16_t* frames) const {
    return frames && std::any_of(_channels.begin(), _channels.end(), [&](const Channel& c) { return c.Frames == frames; });
}

void Mixer::HaltAll(const int16_t* frames) {
    for (Channel& c : _channels)
        if (frames && c.Frames == frames) c = {};
}

void Mixer::Add(Channel& channel, int32_t* sum, size_t frameCount) const {
    size_t done = 0;
    while (done < frameCount && channel.Frames) {
        // Each run ends at the buffer's end or the sound's, whichever is nearer. A looping sound
        // of 300 frames at position 200 fills 512 frames in runs of 100, 300 and 112.
        const size_t run = std::min(frameCount - done, channel.FrameCount - channel.Position);
        const int16_t* from = channel.Frames + channel.Position * _deviceChannels;
        int32_t* to = sum + done * _deviceChannels;
        for (size_t i = 0; i < run * _deviceChannels; ++i) to[i] += from[i] * channel.Volume;
        done += run;
        channel.Position += run;
        if (channel.Position < channel.FrameCount) continue;
        if (channel.Loop) channel.Position = 0;
        else channel = {};
    }
}

void Mixer::Mix(int16_t* out, size_t frameCount) {
    _sum.assign(frameCount * _deviceChannels, 0);
    for (Channel& c : _channels)
        if (c.Frames) Add(c, _sum.data(), frameCount);
    // Volume is divided out after summing, so only the whole mix is clipped: two samples of 20000
    // at volume 128 sum to 5120000, scale to 40000 and come out as 32767.
    for (size_t i = 0; i < _sum.size(); ++i) out[i] = static_cast<int16_t>(std::clamp(_sum[i] / MaxVolume, -32768, 32767));
}

}  // namespace engine
