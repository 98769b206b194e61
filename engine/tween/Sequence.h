#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens and callbacks. It owns what it holds: killing it kills them. Tweens join
// it fresh (made and not yet begun); each begins when the timeline reaches its start, so an
// appended tween takes its start values from where the previous one ended. Its own easing is
// linear unless set.
class Sequence : public Tween {
public:
    Sequence();

    // Adds the tween at the sequence's current end.
    Sequence& Append(Tween& tween);
    // Adds the tween at the given time, whatever has been appended.
    Sequence& Insert(float atTime, Tween& tween);
    // Moves the end on by a pause.
    Sequence& AppendInterval(float seconds);
    // Calls back at the current end.
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

protected:
    void OnUpdate(float t) override;
    void OnPassStart(int pass) override;
    void OnRewind() override;
    bool TargetsAlive() const override;

private:
    struct Element {
        double Start;
        std::unique_ptr<Tween> Child;    // a tween ...
        std::function<void()> Callback;  // ... or a callback
        bool Done = false;               // finished (a callback: fired) in the current pass
    };

    bool CanAdd(const char* what) const;
    void Adopt(double start, Tween& tween);
    void Place(Element element);
    // The first start, end or callback between the playhead and position, else position.
    double NextStop(double position, bool forward) const;
    // Brings one element to the playhead; false when the sequence stopped meanwhile.
    bool VisitForward(Element& element, double position);
    bool VisitBackward(Element& element, double position);

    std::vector<Element> _elements;  // in order of start time, ties in order of adding
    double _playhead = 0.0;
};

}  // namespace engine
