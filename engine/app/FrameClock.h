#pragma once
#include <optional>

namespace engine {

// How far each frame moves the game on. Headless: always 1/60 s, as fast as the CPU allows.
// Real: the time since the previous frame, so a 144 Hz display plays at the same speed as a
// 60 Hz one, but never more than a tenth of a second, so a stall does not make things jump.
class FrameClock {
public:
    static constexpr float FixedStep = 1.0f / 60.0f;
    static constexpr float LongestFrame = 0.1f;

    explicit FrameClock(bool fixed) : _fixed(fixed) {}

    // Seconds for the frame that starts now.
    float Next();
    // The same, at a given time in seconds.
    float Next(double now);
    // After waiting idle: the next frame counts as one ordinary frame, not as the wait.
    void Restart() { _last.reset(); }
    // Seconds to sleep after a frame that started at frameStart so that frames that vsync does
    // not hold back still run at the target rate; 0 when headless. A frame shorter than any
    // display's refresh was not held back, whatever the renderer says.
    double SpareTime(double frameStart, double now, int targetFrameRate, bool vsync) const;
    static constexpr double ShortestRefresh = 1.0 / 300.0;

    static double Now();

private:
    bool _fixed;
    std::optional<double> _last;
};

}  // namespace engine
