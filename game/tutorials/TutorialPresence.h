#pragma once

namespace Tutorials {

// True while a tutorial manager is in the scene, teaching the table: the deck, the wild card
// slot and the discard slot then offer no rewarded advertisements.
bool IsTutorialRunning();

}  // namespace Tutorials
