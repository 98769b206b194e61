#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"

namespace audiotest {

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture()
        : _id(engine::Log::AddSink([this](engine::Log::Level, const std::string& line) { Lines.push_back(line); })) {}
    ~LogCapture() { engine::Log::RemoveSink(_id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(const std::string& part) const {
        int n = 0;
        for (auto& line : Lines) n += line.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> Lines;

private:
    int _id;
};

// A quiet sine of the given length; a low rate keeps the lengths exact.
inline engine::AudioClipPtr ToneClip(float seconds, int sampleRate = 1000, std::string name = "tone") {
    size_t frames = static_cast<size_t>(std::lround(seconds * sampleRate));
    std::vector<float> samples(frames);
    for (size_t i = 0; i < frames; ++i) samples[i] = 0.25f * std::sin(static_cast<float>(i) * 0.3f);
    return std::make_shared<engine::AudioClip>(std::move(name), sampleRate, 1, std::move(samples));
}

}  // namespace audiotest
