#pragma once
#include <ostream>

namespace content {

// Spends the gold on the room screen before each level, as a player decorating the rooms
// would: the cheapest item on offer, a random variant of it, while the gold lasts. Each
// purchase and each finished room is one line on the output:
//   bought room=<r> item=<ItemTypeID> level=<l> variant=<ItemID> price=<p> gold=<gold after>
//   room finished <r>
class AutoplayShopper {
public:
    // Buys in the room standing on the room screen now (nothing when there is none); whether
    // a purchase finished the room.
    static bool Shop(std::ostream& out);
};

}  // namespace content
