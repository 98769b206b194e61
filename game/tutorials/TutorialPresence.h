#pragma once

namespace Tutorials {

// True while the tutorial teaches the table: the deck, the wild card slot and the discard slot
// then offer no rewarded advertisements.
bool IsTutorialRunning();

}  // namespace Tutorials
