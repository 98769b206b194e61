#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/PlatformLogCapture.h"
#include "engine/PlatformTempFolder.h"

namespace audiotest {

// How many of the captured lines mention this.
inline int CountLines(const PlatformLogCapture& log, const std::string& part) {
    int n = 0;
    for (const auto& line : log.Lines) n += line.find(part) != std::string::npos;
    return n;
}

// A quiet sine of the given length; a low rate keeps the lengths exact.
inline engine::AudioClipPtr ToneClip(float seconds, int sampleRate = 1000, std::string name = "tone") {
    size_t frames = static_cast<size_t>(std::lround(seconds * sampleRate));
    std::vector<float> samples(frames);
    for (size_t i = 0; i < frames; ++i) samples[i] = 0.25f * std::sin(static_cast<float>(i) * 0.3f);
    return std::make_shared<engine::AudioClip>(std::move(name), sampleRate, 1, std::move(samples));
}

// The real audio device backend, played by SDL's disk driver into a file and read back as
// heard: float stereo at the device's rate. The driver plays a buffer every few milliseconds,
// faster than a listener would hear it; a test waits for the sound it needs.
class DiskAudio {
public:
    static constexpr size_t Rate = engine::SdlAudioBackend::Frequency;

    explicit DiskAudio(int millisecondsPerBuffer = 2) {
        Set("SDL_AUDIODRIVER", "disk");
        Set("SDL_DISKAUDIOFILE", Path().c_str());
        Set("SDL_DISKAUDIODELAY", std::to_string(millisecondsPerBuffer).c_str());
    }
    ~DiskAudio() {
        for (auto& [name, old] : _old)
            if (old) setenv(name.c_str(), old->c_str(), 1);
            else unsetenv(name.c_str());
    }
    DiskAudio(const DiskAudio&) = delete;
    DiskAudio& operator=(const DiskAudio&) = delete;

    // The device, playing into the file from now on; null with a failure when it cannot open.
    std::unique_ptr<engine::SdlAudioBackend> Open() {
        std::string error;
        auto device = engine::SdlAudioBackend::Open(error);
        if (!device) ADD_FAILURE() << "the disk audio device did not open: " << error;
        return device;
    }

    size_t FramesPlayed() const {
        std::error_code error;
        const auto bytes = std::filesystem::file_size(Path(), error);
        return error ? 0 : static_cast<size_t>(bytes) / FrameBytes;
    }
    // Waits until the device has played this many frames since it opened, or gives up after a while.
    void WaitFor(size_t frames) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (FramesPlayed() < frames && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Interleaved stereo of the frames played from `from` up to `to`. The file is written
    // through a buffer, so the device is first let play a little beyond.
    std::vector<float> Heard(size_t from, size_t to) const {
        WaitFor(to + 4 * engine::SdlAudioBackend::BufferSamples);
        std::vector<float> stereo(2 * (to - from));
        std::ifstream file(Path(), std::ios::binary);
        file.seekg(static_cast<std::streamoff>(from * FrameBytes));
        file.read(reinterpret_cast<char*>(stereo.data()), static_cast<std::streamsize>(stereo.size() * sizeof(float)));
        stereo.resize(static_cast<size_t>(file.gcount()) / sizeof(float));
        return stereo;
    }
    static std::vector<float> Left(const std::vector<float>& stereo) {
        std::vector<float> left(stereo.size() / 2);
        for (size_t f = 0; f < left.size(); ++f) left[f] = stereo[2 * f];
        return left;
    }

private:
    static constexpr size_t FrameBytes = 2 * sizeof(float);

    std::string Path() const { return _folder / "heard.raw"; }
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        _old.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name, value, 1);
    }

    PlatformTempFolder _folder;
    std::vector<std::pair<std::string, std::optional<std::string>>> _old;
};

// The game heard through the real audio device, in step with it: the device's own thread runs
// the game's frames between two of its buffers, one frame for each 1/60 s of sound it has
// mixed. So the sounds of a frame start in the same buffer on every run, however busy the
// machine is, and what is heard is mixed as a player hears it: by SDL_mixer, through the
// backend's channel gains, headroom and limiter, played into a file (DiskAudio). It goes
// before the device it opened does.
class LockstepAudio {
public:
    static constexpr size_t FrameSamples = DiskAudio::Rate / 60;
    // The sounds of the last frame begin in the buffer after it; a few more are heard.
    static constexpr size_t TailBuffers = 4;

    LockstepAudio() = default;
    ~LockstepAudio() {
        if (_device) _device->SetAfterEachMix(nullptr);
    }
    LockstepAudio(const LockstepAudio&) = delete;
    LockstepAudio& operator=(const LockstepAudio&) = delete;

    // The device, ready to run the game's frames on its thread; null with a failure when it cannot open.
    std::unique_ptr<engine::SdlAudioBackend> Open() {
        auto device = _disk.Open();
        _device = device.get();
        if (_device) _device->SetAfterEachMix([this](size_t frames) { AfterBuffer(frames); });
        return device;
    }

    // Runs the frame this many times in step with the device and returns once the last has run.
    void Play(int frames, std::function<void()> frame) {
        std::unique_lock lock(_lock);
        _frame = std::move(frame);
        _framesWanted = static_cast<size_t>(frames);
        _framesRun = 0;
        _buffers = 0;
        if (!_played.wait_for(lock, std::chrono::seconds(120), [this] { return _framesRun == _framesWanted; }))
            ADD_FAILURE() << "the device ran " << _framesRun << " of " << frames << " frames";
        _frame = nullptr;
    }
    // The left side of the sound from the buffer the first frame ran after to a few past the last.
    std::vector<float> HeardLeft() const { return DiskAudio::Left(_disk.Heard(_heardFrom, _heardTo)); }

private:
    // On the device's thread, with the audio locked; the game's own calls into the mixer lock it
    // again on the same thread.
    void AfterBuffer(size_t bufferFrames) {
        const std::lock_guard lock(_lock);
        if (!_frame || _framesRun == _framesWanted) return;
        // Nothing is written while a buffer is mixed: the file holds every buffer before this one.
        if (_buffers == 0) _heardFrom = _disk.FramesPlayed();
        const size_t mixed = ++_buffers * bufferFrames;
        for (; _framesRun < _framesWanted && _framesRun * FrameSamples < mixed; ++_framesRun) _frame();
        if (_framesRun < _framesWanted) return;
        _heardTo = _heardFrom + (_buffers + TailBuffers) * bufferFrames;
        _played.notify_all();
    }

    DiskAudio _disk;
    engine::SdlAudioBackend* _device = nullptr;
    std::mutex _lock;
    std::condition_variable _played;
    std::function<void()> _frame;  // while playing
    size_t _framesWanted = 0;
    size_t _framesRun = 0;
    size_t _buffers = 0;  // mixed since playing began
    size_t _heardFrom = 0;
    size_t _heardTo = 0;
};

}  // namespace audiotest
