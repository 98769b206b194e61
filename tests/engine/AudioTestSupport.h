#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/PlatformLogCapture.h"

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

}  // namespace audiotest
