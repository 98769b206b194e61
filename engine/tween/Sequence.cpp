/*
 * Plays a timeline of child tweens and callbacks as if it were one tween. While it is built,
 * elements are kept by start time and additions may push the duration out; a child is taken from
 * its manager and owned here from then on. While it plays, OnUpdate turns eased progress into a
 * position in seconds and moves the playhead there stop by stop, seeking children and firing
 * callbacks. Done flags and the playhead carry over between frames, and a new pass or a rewind
 * prepares them afresh.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence::Sequence() : Tween(0.0f, Ease::Linear) {}

// Additions close here because an outer sequence worked out this one's end when it joined, and a
// moving playhead may already have passed the new start.
bool Sequence::CanAdd(const char* what) const {
    if (!HasBegun() && !IsNested()) return true;
    Log::Warning(std::string("A sequence takes no ") + what + " once it has begun or joined another sequence; ignored");
    return false;
}

Sequence& Sequence::Append(Tween& tween) {
    if (CanAdd("tween")) Adopt(ExactDuration(), tween);
    return *this;
}

Sequence& Sequence::Insert(float atTime, Tween& tween) {
    if (CanAdd("tween")) Adopt(std::max(0.0, static_cast<double>(atTime)), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (CanAdd("interval")) SetDuration(ExactDuration() + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (CanAdd("callback")) Place({ExactDuration(), nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (CanAdd("callback")) {
        double start = std::max(0.0, static_cast<double>(atTime));
        Place({start, nullptr, std::move(callback)});
        SetDuration(std::max(ExactDuration(), start));
    }
    return *this;
}

void Sequence::Adopt(double start, Tween& tween) {
    for (const Tween* t = this; t; t = t->_parent)
        if (t == &tween) {
            Log::Error("A sequence cannot hold itself");
            return;
        }
    if (!tween._manager || tween._begun || !tween.IsActive()) {
        Log::Error("A sequence takes only a fresh tween (made, not begun, not stopped, in no other sequence); ignored");
        return;
    }
    std::unique_ptr<Tween> owned = tween._manager->Take(tween);
    if (!owned) return;
    // Must come before TotalDuration below, which is infinite for an endless tween of some length
    // and would leave this sequence without an end.
    if (tween._loops < 0) {
        Log::Warning("An endless tween inside a sequence plays one pass");
        tween._loops = 1;
    }
    // Only the owner changes: _finder stays set, so the manager still finds the child by its
    // target and stops the whole sequence through it.
    tween._manager = nullptr;
    tween._parent = this;
    double end = start + tween.TotalDuration();
    Place({start, std::move(owned), nullptr});
    SetDuration(std::max(ExactDuration(), end));
}

void Sequence::Place(Element element) {
    auto at = std::upper_bound(_elements.begin(), _elements.end(), element.Start,
                               [](double start, const Element& e) { return start < e.Start; });
    _elements.insert(at, std::move(element));
}

void Sequence::OnUpdate(float t) {
    double length = ExactDuration();
    double position = std::clamp(static_cast<double>(t) * length, 0.0, length);
    bool forward = position >= _playhead;
    // Stop at every start, end and callback on the way, so that a long frame keeps the order of
    // the timeline: what ends or fires earlier does so before what comes later begins.
    for (;;) {
        double stop = NextStop(position, forward);
        if (forward) {
            for (size_t i = 0; i < _elements.size(); ++i)
                if (!VisitForward(_elements[i], stop)) return;
        } else {
            for (size_t i = _elements.size(); i-- > 0;)
                if (!VisitBackward(_elements[i], stop)) return;
        }
        _playhead = stop;
        if (stop == position) return;
    }
}

// Only times strictly beyond the playhead count, so the loop in OnUpdate moves on until it reaches
// position. With a tween over 0 to 1, a callback at 1.5 and a move from 0.9 to 2.3, the stops are
// 1, 1.5 and 2.3.
double Sequence::NextStop(double position, bool forward) const {
    double stop = position;
    auto consider = [&](double at) {
        if (forward ? (at > _playhead && at < stop) : (at < _playhead && at > stop)) stop = at;
    };
    for (const Element& e : _elements) {
        consider(e.Start);
        if (e.Child) consider(e.Start + e.Child->TotalDuration());
    }
    return stop;
}

bool Sequence::VisitForward(Element& e, double position) {
    if (e.Done || e.Start > position) return true;
    if (!e.Child) {
        // Set before the call: a callback that completes this sequence re-enters OnUpdate and
        // would otherwise fire itself again.
        e.Done = true;
        if (auto callback = e.Callback) callback();
        return IsActive();
    }
    Tween& child = *e.Child;
    double total = child.TotalDuration();
    // At the very end a child gets its exact total, so rounding in the subtraction cannot leave it
    // short of its completion.
    double local = position >= ExactDuration() ? total : position - e.Start;
    bool end = local >= total - EndTolerance;
    child.Seek(end ? total : local);
    if (!IsActive()) return false;
    if (!end) return true;
    e.Done = true;
    child.InvokeComplete();
    return IsActive();
}

bool Sequence::VisitBackward(Element& e, double position) {
    if (!e.Child) {
        if (e.Done || e.Start < position) return true;
        e.Done = true;
        if (auto callback = e.Callback) callback();
        return IsActive();
    }
    if (!e.Child->_begun) return true;
    e.Child->Seek(std::clamp(position - e.Start, 0.0, e.Child->TotalDuration()));
    return IsActive();
}

void Sequence::OnPassStart(int pass) {
    for (auto& e : _elements) e.Done = false;
    if (Looping() == LoopType::Restart) {
        // Latest first, so when several children move the same thing, the start values of the
        // earliest are written last and stay.
        for (size_t i = _elements.size(); i-- > 0;)
            if (_elements[i].Child) _elements[i].Child->Rewind();
        _playhead = 0.0;
        return;
    }
    // A yoyo pass starts where the last one turned; the callbacks on that edge have just fired.
    double edge = IsBackwardPass(pass) ? ExactDuration() : 0.0;
    for (auto& e : _elements)
        if (!e.Child && e.Start == edge) e.Done = true;
}

// Rewinds the children directly instead of playing the timeline back, so its own callbacks do not
// fire on the way to the start.
void Sequence::OnRewind() {
    for (size_t i = _elements.size(); i-- > 0;) {
        _elements[i].Done = false;
        if (_elements[i].Child) _elements[i].Child->Rewind();
    }
    _playhead = 0.0;
}

// IsActive asks this of the outermost sequence, so one lost target at any depth ends the whole
// timeline.
bool Sequence::TargetsAlive() const {
    if (!Tween::TargetsAlive()) return false;
    return std::all_of(_elements.begin(), _elements.end(),
                       [](const Element& e) { return !e.Child || e.Child->TargetsAlive(); });
}


}  // namespace engine
