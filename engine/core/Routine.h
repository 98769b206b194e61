#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// What a waiting routine can wait for.
struct NextFrame {};
// A later frame in which the player did something (pointer or key). A routine waiting for it
// lets an idle window sleep until then.
struct NextInput {};
struct Seconds {
    float Value;
};
struct WaitUntil {
    std::function<bool()> Condition;
};

// A waiting routine: a coroutine that suspends on NextFrame, NextInput, Seconds, WaitUntil or
// another Routine.
class Routine {
public:
    struct promise_type {
        enum class Wait { Frame, Input, Seconds, Until, Child };
        Wait Kind = Wait::Frame;
        double WakeAt = 0.0;
        long SuspendedInFrame = 0;  // a frame wait resumes only in a later frame
        float SecondsToWait = 0.0f;
        std::function<bool()> Until;
        std::coroutine_handle<promise_type> Child;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        std::suspend_always await_transform(NextFrame) {
            Kind = Wait::Frame;
            return {};
        }
        std::suspend_always await_transform(NextInput) {
            Kind = Wait::Input;
            return {};
        }
        std::suspend_always await_transform(Seconds s) {
            Kind = Wait::Seconds;
            SecondsToWait = s.Value;
            return {};
        }
        std::suspend_always await_transform(WaitUntil w) {
            Kind = Wait::Until;
            Until = std::move(w.Condition);
            return {};
        }
        std::suspend_always await_transform(Routine child) {
            Kind = Wait::Child;
            Child = child.Release();
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& other) noexcept : _handle(other.Release()) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = other.Release();
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }
    Handle Release() {
        Handle h = _handle;
        _handle = {};
        return h;
    }

private:
    Handle _handle;
};

class RoutineScheduler;

// Move-only handle of a running routine; dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::weak_ptr<RoutineScheduler*> scheduler, uint64_t id) : _scheduler(std::move(scheduler)), _id(id) {}
    RoutineHandle(RoutineHandle&& other) noexcept : _scheduler(std::move(other._scheduler)), _id(other._id) { other._id = 0; }
    RoutineHandle& operator=(RoutineHandle&& other) noexcept {
        _scheduler = std::move(other._scheduler);
        _id = other._id;
        other._id = 0;
        return *this;
    }
    RoutineHandle(const RoutineHandle&) = delete;
    RoutineHandle& operator=(const RoutineHandle&) = delete;

    bool IsRunning() const;
    // Destroys the routine's frame; it never resumes.
    void Stop();
    explicit operator bool() const { return _id != 0; }

private:
    std::weak_ptr<RoutineScheduler*> _scheduler;
    uint64_t _id = 0;
};

// Resumes the world's waiting routines once per frame, in the order they were started. A tick,
// a stop by handle and the stop of all routines of an owner each cost the same however many
// other routines wait.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    // now and frame are the world's clock and frame number at the call; input tells whether the
    // player did something this frame.
    RoutineHandle Start(const Trackable& owner, Routine routine, double now, long frame);
    void Stop(uint64_t id);
    void StopAllOf(const Trackable* owner);
    bool IsRunning(uint64_t id) const;
    void Tick(double now, long frame, bool input);
    size_t Count() const { return _slots.size(); }
    // When the waiting routines next need a frame: now for one waiting on a frame, a condition
    // or a child that does, else the earliest time one waiting on seconds wakes; none when no
    // routine waits, or all wait for the player's next input. Lets an idle window sleep through a routine's pause.
    std::optional<double> NextWake(double now) const;

private:
    struct Entry {
        uint64_t Id;
        const Trackable* OwnerPtr;
        std::weak_ptr<Anchor> Owner;
        Routine::Handle Handle;
        bool Stopped = false;
    };
    // Resumes a routine (or its innermost child); true when it has finished.
    bool Step(Routine::Handle h, double now, long frame, bool input, bool fresh);
    static void DestroyChain(Routine::Handle h);
    Entry* Find(uint64_t id);
    const Entry* Find(uint64_t id) const;
    // Ends a routine that is not being resumed: frees its frame and forgets it.
    void Finish(Entry& entry);
    void Prune();

    std::vector<Entry> _entries;                                   // start order; finished ones until the next prune
    std::unordered_map<uint64_t, size_t> _slots;                   // running routine -> its entry
    std::unordered_multimap<const Trackable*, uint64_t> _byOwner;  // owner -> its running routines
    uint64_t _nextId = 1;
    std::vector<uint64_t> _running;  // routines being resumed right now, innermost last
    std::shared_ptr<RoutineScheduler*> _self;
};

}  // namespace engine
