/*
 * Drives waiting coroutines from the frame loop. Start resumes a routine at once; Tick then goes
 * through the entries in start order and resumes those whose wait is over. Ids lead to entries
 * through _slots and to owners through _byOwner, while _running names the routines now on the call
 * stack. A routine in _running is only marked when stopped, and its frame is freed after control
 * returns from Step. Ended entries keep their place in _entries until Prune.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/platform/Log.h"

namespace engine {

// Rethrows the exception in flight to learn its type, logs it, then ends the process; no routine
// goes on after a throw.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A waiting routine threw: ") + e.what());
    } catch (...) {
        Log::Error("A waiting routine threw an unknown exception");
    }
    std::terminate();
}

// _self holds the only lasting strong pointer, so the lock fails once the scheduler is gone and a
// handle that outlives it reads as not running.
bool RoutineHandle::IsRunning() const {
    auto s = _scheduler.lock();
    return s && _id != 0 && (*s)->IsRunning(_id);
}

void RoutineHandle::Stop() {
    if (auto s = _scheduler.lock(); s && _id != 0) (*s)->Stop(_id);
    _id = 0;
}

RoutineScheduler::RoutineScheduler() : _self(std::make_shared<RoutineScheduler*>(this)) {}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : _entries) DestroyChain(e.Handle);
}

// Child is a plain handle that frees nothing by itself, so each frame below is destroyed here. It
// is read first because the promise lives inside the frame being destroyed.
void RoutineScheduler::DestroyChain(Routine::Handle h) {
    while (h) {
        Routine::Handle child = h.promise().Child;
        h.destroy();
        h = child;
    }
}

// The pointer leads into _entries and is good only until the vector grows.
RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) {
    auto it = _slots.find(id);
    return it == _slots.end() ? nullptr : &_entries[it->second];
}

const RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) const {
    auto it = _slots.find(id);
    return it == _slots.end() ? nullptr : &_entries[it->second];
}

RoutineHandle RoutineScheduler::Start(const Trackable& owner, Routine routine, double now, long frame) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    uint64_t id = _nextId++;
    _slots.emplace(id, _entries.size());
    _entries.push_back(Entry{id, &owner, owner.GetAnchor(), h});
    _byOwner.emplace(&owner, id);
    _running.push_back(id);
    // Fresh, so there is no wait to check yet: the routine runs to its first unmet wait inside
    // this call.
    bool done = Step(h, now, frame, false, true);
    _running.pop_back();
    // Looked up again, as the step may have started other routines and moved the entries. A
    // routine that ended at once yields an empty handle.
    Entry* entry = Find(id);
    if (entry && (done || entry->Stopped)) {
        Finish(*entry);
        return {};
    }
    return RoutineHandle(_self, id);
}

// Checks the wait the routine suspended on, unless it is fresh, then resumes it until it meets a
// wait that is not over. False means still waiting.
bool RoutineScheduler::Step(Routine::Handle h, double now, long frame, bool input, bool fresh) {
    auto& p = h.promise();
    if (!fresh) {
        switch (p.Kind) {
            case Routine::promise_type::Wait::Frame:
                // A routine suspended in frame 7 stays put if ticked again in frame 7 and goes on
                // in frame 8 at the earliest.
                if (frame <= p.SuspendedInFrame) return false;
                break;
            case Routine::promise_type::Wait::Input:
                if (frame <= p.SuspendedInFrame || !input) return false;
                break;
            case Routine::promise_type::Wait::Seconds:
                if (now < p.WakeAt) return false;
                break;
            case Routine::promise_type::Wait::Until:
                if (p.Until && !p.Until()) return false;
                break;
            case Routine::promise_type::Wait::Child: {
                if (!p.Child) break;
                bool childDone = Step(p.Child, now, frame, input, false);
                if (!childDone) return false;
                // The finished child's frame is freed and the parent resumes in this same call,
                // without losing a frame.
                DestroyChain(p.Child);
                p.Child = {};
                break;
            }
        }
    }
    for (;;) {
        h.resume();
        if (h.done()) return true;
        p.SuspendedInFrame = frame;
        // Counted from the time of this resume: a wait of 0.5 begun at 10.0 wakes at the first
        // tick from 10.5 on. If that tick comes at 10.6, a following wait of 0.5 ends at 11.1.
        if (p.Kind == Routine::promise_type::Wait::Seconds) p.WakeAt = now + p.SecondsToWait;
        // A condition that already holds costs no frame.
        if (p.Kind == Routine::promise_type::Wait::Until && p.Until && p.Until()) continue;
        if (p.Kind == Routine::promise_type::Wait::Child && p.Child) {
            // A child starts at once, like any routine.
            bool childDone = Step(p.Child, now, frame, input, true);
            if (!childDone) return false;
            DestroyChain(p.Child);
            p.Child = {};
            continue;
        }
        return false;
    }
}

// Clearing the handle lets Prune drop the entry, which stays for now so that indexes held by Tick
// remain right. Leaving _slots makes the id unknown to Find at once.
void RoutineScheduler::Finish(Entry& entry) {
    DestroyChain(entry.Handle);
    entry.Handle = {};
    entry.Stopped = true;
    if (_slots.erase(entry.Id) == 0) return;
    auto [first, last] = _byOwner.equal_range(entry.OwnerPtr);
    for (auto it = first; it != last; ++it)
        if (it->second == entry.Id) {
            _byOwner.erase(it);
            break;
        }
}

void RoutineScheduler::Stop(uint64_t id) {
    Entry* entry = Find(id);
    if (!entry || entry->Stopped) return;
    entry->Stopped = true;
    // A routine that stops itself is freed once it has suspended.
    if (std::find(_running.begin(), _running.end(), id) == _running.end()) Finish(*entry);
}

void RoutineScheduler::StopAllOf(const Trackable* owner) {
    auto [first, last] = _byOwner.equal_range(owner);
    if (first == last) return;
    // Copied first, since Stop may erase from _byOwner, the map being walked.
    std::vector<uint64_t> ids;
    for (auto it = first; it != last; ++it) ids.push_back(it->second);
    for (uint64_t id : ids) Stop(id);
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    const Entry* entry = Find(id);
    return entry && !entry->Stopped;
}

void RoutineScheduler::Tick(double now, long frame, bool input) {
    // Only the routines there are now; what they start waits for the next tick. Entries keep
    // their places until the prune, however the vector grows meanwhile.
    size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (_entries[i].Stopped) continue;
        uint64_t id = _entries[i].Id;
        if (_entries[i].Owner.expired()) {
            Stop(id);
            continue;
        }
        _running.push_back(id);
        bool done = Step(_entries[i].Handle, now, frame, input, false);
        _running.pop_back();
        // Indexed afresh instead of through a kept reference, because the step may have
        // reallocated _entries.
        if (done || _entries[i].Stopped) Finish(_entries[i]);
    }
    Prune();
}

std::optional<double> RoutineScheduler::NextWake(double now) const {
    std::optional<double> wake;
    for (const Entry& entry : _entries) {
        if (entry.Stopped || !entry.Handle) continue;
        Routine::Handle innermost = entry.Handle;
        // A parent goes on only when its child ends, so the innermost wait decides. With wakes at
        // 12.0 and 10.5 the result is 10.5; a single frame or condition wait makes it now.
        while (innermost.promise().Kind == Routine::promise_type::Wait::Child && innermost.promise().Child)
            innermost = innermost.promise().Child;
        const auto& p = innermost.promise();
        if (p.Kind == Routine::promise_type::Wait::Input) continue;
        if (p.Kind != Routine::promise_type::Wait::Seconds) return now;
        wake = wake ? std::min(*wake, p.WakeAt) : p.WakeAt;
    }
    return wake;
}

void RoutineScheduler::Prune() {
    // Equal sizes mean that no entry has ended. Otherwise later ones move up and need new slots:
    // with ids 4, 5, 6 and 5 ended, 6 goes from slot 2 to 1.
    if (_slots.size() == _entries.size()) return;
    std::erase_if(_entries, [](const Entry& e) { return e.Stopped && e.Handle == nullptr; });
    for (size_t i = 0; i < _entries.size(); ++i) _slots[_entries[i].Id] = i;
}

}  // namespace engine
