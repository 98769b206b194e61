#pragma once
#include "engine/core/Channel.h"

namespace Core::Events {

// The win's ending animations: the deck's coin conversion starts, then everything has finished.
class LevelEndingAnimManagerEvents {
public:
    LevelEndingAnimManagerEvents() = delete;

    static inline engine::Channel<> StartConvertingDeckCards;
    static inline engine::Channel<> OnAllEndingAnimsFinished;
};

}  // namespace Core::Events
