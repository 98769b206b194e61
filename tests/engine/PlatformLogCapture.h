/*
 * Registers a log sink on construction and removes it on destruction, so a test can check what was
 * logged in between.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/platform/Log.h"

// Collects the log lines written while it lives.
class PlatformLogCapture {
public:
    PlatformLogCapture() {
        _sink = engine::Log::AddSink([this](engine::Log::Level, const std::string& line) { Lines.push_back(line); });
    }
    ~PlatformLogCapture() { engine::Log::RemoveSink(_sink); }
    // The sink captures this object's address, and a copy would remove the same sink a second
    // time.
    PlatformLogCapture(const PlatformLogCapture&) = delete;
    PlatformLogCapture& operator=(const PlatformLogCapture&) = delete;

    bool Contains(const std::string& part) const {
        for (const auto& line : Lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> Lines;

private:
    int _sink;
};
