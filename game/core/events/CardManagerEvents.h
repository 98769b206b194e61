#pragma once
#include "engine/core/Channel.h"

namespace Cards::Events {

// The deal has ended; the table has been emptied.
class CardManagerEvents {
public:
    CardManagerEvents() = delete;

    static inline engine::Channel<> OnCardDeliveringFinished;
    static inline engine::Channel<> OnNoCardLeftInTable;
};

}  // namespace Cards::Events
