#pragma once
#include <ostream>

#include "engine/core/Channel.h"

namespace content {

// Writes a line for each item bought on the room screen and each room finished, while it lives:
//   bought room=<r> item=<ItemTypeID> level=<l> variant=<ItemID> price=<p> gold=<gold after>
//   room finished <r>
class AutoplayPurchaseLog {
public:
    explicit AutoplayPurchaseLog(std::ostream& out);
    ~AutoplayPurchaseLog();
    AutoplayPurchaseLog(const AutoplayPurchaseLog&) = delete;
    AutoplayPurchaseLog& operator=(const AutoplayPurchaseLog&) = delete;

private:
    static constexpr engine::Channel<>::Key Key{'a', 'u', 't', 'o', 'p', 'l', 'a', 'y', 'p', 'u', 'r', 'c', 'h', 'a', 's', 'e'};
    std::ostream& _out;
};

}  // namespace content
