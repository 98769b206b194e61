#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/platform/Log.h"

namespace engine {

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

void RoutineScheduler::DestroyChain(Routine::Handle h) {
    while (h) {
        Routine::Handle child = h.promise().Child;
        h.destroy();
        h = child;
    }
}

RoutineHandle RoutineScheduler::Start(const Trackable& owner, Routine routine, float now, long frame) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    uint64_t id = _nextId++;
    _entries.push_back(Entry{id, &owner, owner.GetAnchor(), h});
    _running.push_back(id);
    bool done = Step(h, now, frame, true);
    _running.pop_back();
    auto it = std::find_if(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.Id == id; });
    if (it != _entries.end() && (done || it->Stopped)) {
        DestroyChain(it->Handle);
        _entries.erase(it);
        return {};
    }
    return RoutineHandle(_self, id);
}

bool RoutineScheduler::Step(Routine::Handle h, float now, long frame, bool fresh) {
    auto& p = h.promise();
    if (!fresh) {
        switch (p.Kind) {
            case Routine::promise_type::Wait::Frame:
                if (frame <= p.SuspendedInFrame) return false;
                break;
            case Routine::promise_type::Wait::Seconds:
                if (now < p.WakeAt) return false;
                break;
            case Routine::promise_type::Wait::Until:
                if (p.Until && !p.Until()) return false;
                break;
            case Routine::promise_type::Wait::Child: {
                if (!p.Child) break;
                bool childDone = Step(p.Child, now, frame, false);
                if (!childDone) return false;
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
        if (p.Kind == Routine::promise_type::Wait::Seconds) p.WakeAt = now + p.SecondsToWait;
        if (p.Kind == Routine::promise_type::Wait::Until && p.Until && p.Until()) continue;
        if (p.Kind == Routine::promise_type::Wait::Child && p.Child) {
            // A child starts at once, like any routine.
            bool childDone = Step(p.Child, now, frame, true);
            if (!childDone) return false;
            DestroyChain(p.Child);
            p.Child = {};
            continue;
        }
        return false;
    }
}

void RoutineScheduler::Stop(uint64_t id) {
    for (auto& e : _entries) {
        if (e.Id != id || e.Stopped) continue;
        e.Stopped = true;
        // A routine that stops itself is freed once it has suspended.
        if (std::find(_running.begin(), _running.end(), id) == _running.end()) {
            DestroyChain(e.Handle);
            e.Handle = {};
        }
    }
}

void RoutineScheduler::StopAllOf(const Trackable* owner) {
    for (auto& e : _entries)
        if (e.OwnerPtr == owner) Stop(e.Id);
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    return std::any_of(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.Id == id && !e.Stopped; });
}

void RoutineScheduler::Tick(float now, long frame) {
    std::vector<uint64_t> ids;
    ids.reserve(_entries.size());
    for (auto& e : _entries) ids.push_back(e.Id);
    for (uint64_t id : ids) {
        auto it = std::find_if(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.Id == id; });
        if (it == _entries.end() || it->Stopped) continue;
        if (it->Owner.expired()) {
            Stop(id);
            continue;
        }
        Routine::Handle h = it->Handle;
        _running.push_back(id);
        bool done = Step(h, now, frame, false);
        _running.pop_back();
        // The vector may have grown while the routine ran.
        it = std::find_if(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.Id == id; });
        if (done || it->Stopped) {
            DestroyChain(it->Handle);
            it->Handle = {};
            it->Stopped = true;
        }
    }
    Prune();
}

void RoutineScheduler::Prune() {
    std::erase_if(_entries, [](const Entry& e) {
        if (!e.Stopped) return false;
        return e.Handle == nullptr;
    });
}

}  // namespace engine
