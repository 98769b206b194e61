#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class Sequence;
class TweenManager;

// How a looping tween plays its passes: each from the start, or every second one backwards.
enum class LoopType { Restart, Yoyo };

// One timed change: it begins (takes its start values once its delay has passed), updates with
// the eased progress t in 0..1 of the current pass, and is done after its delay and all its
// passes. A manager or a sequence owns it; everyone else holds a TweenHandle. A tween bound to a
// target dies silently with it.
class Tween : public Trackable {
public:
    static constexpr Ease DefaultEase = Ease::OutQuad;

    ~Tween() override;

    // Options return the tween, so they chain. Delay and loops are fixed once it has begun or
    // joined a sequence.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // Number of passes; -1 plays for ever. Inside a sequence an endless tween plays one pass.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs when the tween reaches its end or is completed; never when it is killed. Inside a
    // looping sequence it runs at the end of every forward pass.
    Tween& OnComplete(std::function<void()> callback);

    float Duration() const { return static_cast<float>(_duration); }  // one pass, seconds
    float Delay() const { return static_cast<float>(_delay); }
    int Loops() const { return _loops; }
    bool IsEndless() const { return _loops < 0 && _duration > 0; }
    // Delay plus every pass; infinity when endless.
    double TotalDuration() const;

    // False once it is done or killed or a target is gone. A tween inside a sequence is
    // active as long as its outermost sequence is.
    bool IsActive() const;
    // Stops where it is; no completion runs.
    void Kill();
    // Jumps to the end now (an endless tween to the end of its current pass), firing what lies
    // on the way, then runs the completion.
    void Complete();

protected:
    Tween(float duration, Ease ease = DefaultEase);

    // The tween takes its start values: called once, when its delay has passed.
    virtual void OnBegin() {}
    // Shows the tween at the eased progress t of the current pass (backwards passes count down).
    virtual void OnUpdate(float t) = 0;
    // A new pass begins (pass 1 is the second).
    virtual void OnPassStart(int pass) { (void)pass; }
    // Back to the state at its start, as a restarting sequence needs.
    virtual void OnRewind() { Render(0, 0.0); }
    virtual bool TargetsAlive() const;

    // Binds the tween's life to a scene thing.
    void LinkTarget(const Trackable& target);
    void SetDuration(double seconds) { _duration = seconds; }
    double ExactDuration() const { return _duration; }
    LoopType Looping() const { return _loopType; }
    bool IsBackwardPass(int pass) const { return _loopType == LoopType::Yoyo && pass % 2 == 1; }
    bool HasBegun() const { return _begun; }
    bool IsNested() const { return _parent != nullptr; }

    // Time within which an end counts as reached, against rounding of summed frame times.
    static constexpr double EndTolerance = 1e-6;

private:
    friend class Sequence;
    friend class TweenManager;

    const Tween& Root() const;
    // Plays the root forward by one frame, completing it at its end.
    void Advance(double deltaTime);
    // Shows the tween at a time since its creation, beginning it when first reached.
    void Seek(double elapsed);
    void GoTo(int pass, double local);
    void Render(int pass, double local);
    void Rewind();
    void Finish();
    void InvokeComplete();
    bool CanChangeTiming(const char* option) const;

    double _duration;
    double _delay = 0.0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease;
    std::function<void()> _onComplete;

    std::weak_ptr<Anchor> _target;
    const Trackable* _targetPtr = nullptr;

    TweenManager* _manager = nullptr;  // the owner while it runs on its own
    TweenManager* _finder = nullptr;   // finds it by its target while it lives
    size_t _slot = 0;                  // where its owning manager keeps it
    Sequence* _parent = nullptr;       // the owner once it joined a sequence
    double _elapsed = 0.0;
    int _pass = 0;
    bool _begun = false;
    bool _done = false;
    bool _killed = false;
};

}  // namespace engine
