#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// Measures taken of rendered sound, the way a listener hears it.
namespace soundmeasure {

constexpr int Rate = 44100;

// A second-order Butterworth filter over mono samples.
inline std::vector<float> Filtered(const std::vector<float>& x, float hz, bool highPass) {
    const double w = 2.0 * 3.14159265358979 * hz / Rate, c = std::cos(w), alpha = std::sin(w) / std::sqrt(2.0);
    const double b0 = highPass ? (1 + c) / 2 : (1 - c) / 2, b1 = highPass ? -(1 + c) : 1 - c, b2 = b0;
    const double a0 = 1 + alpha, a1 = -2 * c, a2 = 1 - alpha;
    std::vector<float> y(x.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        const double v = (b0 * x[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
        x2 = x1;
        x1 = x[i];
        y2 = y1;
        y1 = v;
        y[i] = static_cast<float>(v);
    }
    return y;
}

// What a phone's small speaker plays: the sound above 200 Hz.
inline std::vector<float> OnSmallSpeaker(const std::vector<float>& x) { return Filtered(x, 200.0f, true); }

inline double Energy(const std::vector<float>& x) {
    double sum = 0.0;
    for (float v : x) sum += static_cast<double>(v) * v;
    return sum;
}

// Loudness in dB of full scale: the loudest 50 ms of the sound on a small speaker.
inline float Loudness(const std::vector<float>& x) {
    const std::vector<float> heard = OnSmallSpeaker(x);
    const size_t window = Rate / 20, hop = Rate / 100;
    double loudest = 0.0;
    for (size_t start = 0; start + window <= heard.size(); start += hop) {
        double sum = 0.0;
        for (size_t i = start; i < start + window; ++i) sum += static_cast<double>(heard[i]) * heard[i];
        loudest = std::max(loudest, sum / window);
    }
    return static_cast<float>(10.0 * std::log10(std::max(loudest, 1e-12)));
}

inline float Peak(const std::vector<float>& x, size_t from = 0, size_t to = SIZE_MAX) {
    float peak = 0.0f;
    for (size_t i = from; i < std::min(to, x.size()); ++i) peak = std::max(peak, std::fabs(x[i]));
    return peak;
}

}  // namespace soundmeasure
