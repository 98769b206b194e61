#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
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

}  // namespace audiotest
