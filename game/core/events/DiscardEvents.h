#pragma once
#include "engine/core/Channel.h"

namespace Cards::Events {

class CardDiscarded : public engine::Channel<int> {};  // discards left after this one

class DiscardEvents {
public:
    DiscardEvents() = delete;

    static inline CardDiscarded OnCardDiscarded;
};

}  // namespace Cards::Events
