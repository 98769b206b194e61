/*
 * Turns elapsed seconds into a pass number and a progress within that pass, eases the progress and
 * hands it to the derived class. A tween on its own is driven by Advance, which adds up frame time
 * and finishes it; one in a sequence is driven by Seek, and the sequence runs its completion. Both
 * go through GoTo, which begins the tween and switches passes, to Render. Callbacks run on the way
 * can stop the tween, so activity is checked again between steps.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/platform/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// Passes counted beyond this are all "a late pass" of an endless tween.
constexpr double PassLimit = 1e9;
}  // namespace

Tween::Tween(float duration, Ease ease) : _duration(std::max(0.0, static_cast<double>(duration))), _ease(ease) {
    if (duration < 0.0f) Log::Warning("A tween cannot last " + std::to_string(duration) + " seconds; it ends at once");
}

Tween::~Tween() {
    if (_finder) _finder->Forget(*this);
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

bool Tween::CanChangeTiming(const char* option) const {
    if (!_begun && !_parent) return true;
    Log::Warning(std::string("A tween's ") + option + " is fixed once it has begun or joined a sequence; ignored");
    return false;
}

Tween& Tween::SetDelay(float seconds) {
    if (CanChangeTiming("delay")) _delay = std::max(0.0, static_cast<double>(seconds));
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!CanChangeTiming("loops")) return *this;
    if (loops == 0 || loops < -1) {
        Log::Warning("A tween cannot loop " + std::to_string(loops) + " times; it plays once");
        loops = 1;
    }
    _loops = loops;
    _loopType = type;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

// Length is tested before loops, so a tween of no length ends after its delay even when set to
// loop for ever.
double Tween::TotalDuration() const {
    if (_duration <= 0.0) return _delay;
    if (_loops < 0) return std::numeric_limits<double>::infinity();
    return _delay + _duration * _loops;
}

const Tween& Tween::Root() const {
    const Tween* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

bool Tween::IsActive() const {
    const Tween& root = Root();
    return !root._killed && !root._done && root.TargetsAlive();
}

void Tween::Kill() {
    if (_parent) {
        Log::Warning("A tween inside a sequence is stopped through its sequence; Kill ignored");
        return;
    }
    _killed = true;
}

void Tween::Complete() {
    if (_parent) {
        Log::Warning("A tween inside a sequence is completed through its sequence; Complete ignored");
        return;
    }
    if (!IsActive()) return;
    if (IsEndless()) {
        GoTo(_pass, 1.0);
    } else {
        _elapsed = TotalDuration();
        GoTo(_duration > 0.0 ? _loops - 1 : 0, 1.0);
    }
    if (IsActive()) Finish();
}

// The raw pointer tells a tween that was never bound from one whose target is gone; the weak
// pointer reads expired for both.
bool Tween::TargetsAlive() const { return !_targetPtr || !_target.expired(); }

void Tween::LinkTarget(const Trackable& target) {
    _targetPtr = &target;
    _target = target.GetAnchor();
}

void Tween::Advance(double deltaTime) {
    _elapsed += deltaTime;
    double total = TotalDuration();
    bool end = _elapsed >= total - EndTolerance;
    Seek(end ? total : _elapsed);
    if (end && IsActive()) Finish();
}

// With delay 0.5, duration 2 and three loops, 5.5 s makes 2.5 passes: pass 2, halfway. At 6.5 s
// the count reaches 3, and pass 2 is shown at its end instead of a fourth being opened. A begun
// tween sought back into its delay shows its start.
void Tween::Seek(double elapsed) {
    if (elapsed < _delay) {
        if (!_begun) return;
        elapsed = _delay;
    }
    if (_duration <= 0.0) {
        GoTo(0, 1.0);
        return;
    }
    double passes = (elapsed - _delay) / _duration;
    if (!IsEndless() && passes >= _loops - EndTolerance) {
        GoTo(_loops - 1, 1.0);
        return;
    }
    double whole = std::min(std::floor(passes), PassLimit);
    GoTo(static_cast<int>(whole), std::clamp(passes - whole, 0.0, 1.0));
}

void Tween::GoTo(int pass, double local) {
    if (!_begun) {
        _begun = true;
        if (_loops < 0 && _duration <= 0.0) Log::Warning("A tween of no length cannot loop for ever; it plays once");
        OnBegin();
        if (!IsActive()) return;
    }
    if (pass != _pass) {
        // Finish the pass being left (or unwind it, when played backwards), then open the new one.
        Render(_pass, pass > _pass ? 1.0 : 0.0);
        if (!IsActive()) return;
        _pass = pass;
        OnPassStart(pass);
        if (!IsActive()) return;
    }
    Render(pass, local);
}

// The mirroring comes before the easing, so a backward pass retraces the forward curve: at 0.25 it
// shows what the forward pass showed at 0.75.
void Tween::Render(int pass, double local) {
    double t = IsBackwardPass(pass) ? 1.0 - local : local;
    OnUpdate(ApplyEase(_ease, static_cast<float>(t)));
}

// _begun stays set, so OnBegin does not run again and the start values taken the first time are
// kept.
void Tween::Rewind() {
    if (!_begun) return;
    _pass = 0;
    OnRewind();
}

void Tween::Finish() {
    // Set first, so the tween already reads inactive inside its own completion and a Complete
    // called there does nothing.
    _done = true;
    InvokeComplete();
}

void Tween::InvokeComplete() {
    if (!_onComplete) return;
    auto callback = _onComplete;  // the callback may replace itself
    callback();
}

}  // namespace engine
