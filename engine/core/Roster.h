#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

class RosterBase {
public:
    virtual ~RosterBase() = default;
};

// The enabled components of one kind in a world. Members join as they are added or enabled and
// leave as they are disabled or destroyed, so a frame walks them directly instead of searching
// every object; a walk shows only those whose object is active in the hierarchy, as a search
// would. They are kept in the order of their objects' creation, then of the components on each
// object, so what is drawn at equal depth keeps one order from frame to frame.
template <class T>
class Roster : public RosterBase {
public:
    void Add(T& member) {
        Component& c = member;
        if (c._rosterSlot >= 0) return;
        Entry entry{&member, Key(c)};
        if (!_entries.empty() && _entries.back().Member && entry.Order < _entries.back().Order) _unordered = true;
        c._rosterSlot = static_cast<int>(_entries.size());
        _entries.push_back(entry);
    }
    // Leaves a hole, so a walk going on meanwhile reads null there and never skips a member.
    void Remove(T& member) {
        Component& c = member;
        if (c._rosterSlot < 0) return;
        _entries[c._rosterSlot].Member = nullptr;
        c._rosterSlot = -1;
        _holes = true;
    }
    // Walks the members of active objects there are now; ones leaving during the walk are skipped.
    template <class F>
    void ForEach(F&& f) const {
        size_t count = Count();
        ++_walks;
        for (size_t i = 0; i < count; ++i)
            if (T* member = At(i); member && member->GetObject().IsActiveInHierarchy()) f(*member);
        --_walks;
    }
    std::vector<T*> Members() const {
        std::vector<T*> members;
        members.reserve(Count());
        ForEach([&](T& m) { members.push_back(&m); });
        return members;
    }

private:
    struct Place {
        int Object;
        int Component;
        bool operator<(const Place& o) const { return Object != o.Object ? Object < o.Object : Component < o.Component; }
    };
    struct Entry {
        T* Member;
        Place Order;
    };
    size_t Count() const {
        Tidy();
        return _entries.size();
    }
    // The member at i, null when it left since the walk began.
    T* At(size_t i) const { return i < _entries.size() ? _entries[i].Member : nullptr; }
    static Place Key(const Component& c) {
        const auto& all = c.GetObject().Components();
        int index = static_cast<int>(std::find_if(all.begin(), all.end(), [&](auto& o) { return o.get() == &c; }) - all.begin());
        return {c.GetObject().GetInstanceId(), index};
    }
    // Closes the holes and restores the order; only between walks, as members come and go.
    void Tidy() const {
        if ((!_holes && !_unordered) || _walks > 0) return;
        if (_holes) std::erase_if(_entries, [](const Entry& e) { return e.Member == nullptr; });
        if (_unordered) std::stable_sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) { return a.Order < b.Order; });
        for (size_t i = 0; i < _entries.size(); ++i) static_cast<Component&>(*_entries[i].Member)._rosterSlot = static_cast<int>(i);
        _holes = _unordered = false;
    }

    mutable std::vector<Entry> _entries;
    mutable bool _holes = false;
    mutable bool _unordered = false;
    mutable int _walks = 0;
};

}  // namespace engine
