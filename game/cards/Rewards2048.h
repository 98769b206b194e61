#pragma once

namespace Cards {

// What every third completed 2048 pays.
enum class Rewards2048 : int {
    None = 0,
    WildCard = 1,
    Discard = 2,
    Coin = 3,
};

}  // namespace Cards
