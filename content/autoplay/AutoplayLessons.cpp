/*
 * Steps a tutorial scene forward until the level scene is active, alternating between watching and
 * acting. Play waits for the input gate, asks WatchFinger for a demonstrated drag, falls back to
 * FreeMerge, and queues the result on the shared hands. All time passes through the frame
 * callback, which has to advance the world and feed the hands, or the waiting loops would not end.
 */
#include "content/autoplay/AutoplayLessons.h"

#include "content/autoplay/Autoplay.h"
#include "content/autoplay/AutoplayHands.h"
#include "content/tutorials/TutorialPieces.h"
#include "engine/core/World.h"
#include "game/cards/Card.h"
#include "game/cards/HandSlot.h"
#include "game/cards/HandSlotManager.h"
#include "game/core/GameManager.h"
#include "game/core/InputManager.h"
#include "game/tutorials/TutorialFinger.h"

namespace content {

namespace {
// A finger that moves less than this between two frames shows no drag.
constexpr float RestartJump = 0.5f;

// Leaving out cards that are not on the table also keeps FreeMerge from matching a card in hand
// with itself.
bool CanMove(const Cards::Card& card) {
    return !card.IsClosed && !card.GetIsInputLocked() && card.ThisCardPlace == Cards::CardPlace::InTable;
}
}  // namespace

AutoplayLessons::AutoplayLessons(engine::World& world, AutoplayHands& hands, std::function<void()> frame)
    : _world(world), _hands(hands), _frame(std::move(frame)) {}

bool AutoplayLessons::InLevel() const { return _world.ActiveSceneName() == Core::GameManager::InGameSceneName; }

// Ends early once the level scene is active.
void AutoplayLessons::Run(float seconds) {
    for (float t = 0.0f; t < seconds && !InLevel(); t += Autoplay::Dt) _frame();
}

std::optional<int> AutoplayLessons::Play() {
    int moves = 0;
    const double start = _world.Time();
    while (!InLevel()) {
        // The limit is tested between moves only, so a watch or drag already under way runs to its
        // end first.
        if (_world.Time() - start > MaxSeconds) return std::nullopt;
        const Core::InputManager* gate = Core::InputManager::Instance;
        if (!gate || !gate->CanInput()) {
            _frame();
            continue;
        }
        std::optional<Drag> drag = WatchFinger();
        if (!drag) drag = FreeMerge();
        // Watching runs frames, so the level may have loaded meanwhile and the drag would belong
        // to the scene that is gone.
        if (!drag || InLevel()) {
            _frame();
            continue;
        }
        // This only queues the press, the carry moves and the release: five events, so five frames
        // at one event a frame.
        _hands.Drag(drag->first, drag->second);
        while (_hands.IsBusy()) _frame();
        ++moves;
        Run(SettleSeconds);
    }
    return moves;
}

std::optional<AutoplayLessons::Drag> AutoplayLessons::WatchFinger() {
    std::vector<glm::vec3> path;
    for (float t = 0.0f; t < WatchSeconds && !InLevel(); t += Autoplay::Dt) {
        _frame();
        const auto* finger = _world.FindObjectOfType<Tutorials::TutorialFinger>();
        // At rest the finger waits off screen.
        if (!finger || finger->GetTransform().Position().y <= TutorialPieces::RestY + 1.0f) return std::nullopt;
        path.push_back(finger->GetTransform().Position());
    }
    // The longest step between two frames is the finger going back to the start.
    size_t restart = 0;
    // Starting from RestartJump makes smaller steps count for nothing, and restart stays 0 for a
    // finger that hardly moves. With x positions 2, 3, 4, 0, 1 the longest step leads to index 3,
    // so the drag runs from 0 to 4.
    float longest = RestartJump;
    for (size_t i = 1; i < path.size(); ++i)
        if (const float step = glm::distance(path[i], path[i - 1]); step > longest) {
            longest = step;
            restart = i;
        }
    if (restart == 0) return std::nullopt;
    return Drag{path[restart], path[restart - 1]};
}

std::optional<AutoplayLessons::Drag> AutoplayLessons::FreeMerge() const {
    const Cards::HandSlotManager* row = Cards::HandSlotManager::Instance;
    if (!row) return std::nullopt;
    for (const Cards::Card* card : _world.FindObjectsOfType<Cards::Card>()) {
        if (!CanMove(*card)) continue;
        for (const auto& slot : row->GetHandSlots()) {
            const Cards::Card* inHand = slot ? slot->GetCurrentCard() : nullptr;
            if (inHand && inHand->TypeID == card->TypeID) return Drag{card->MyTransform->Position(), slot->MyTransform->Position()};
        }
    }
    return std::nullopt;
}

}  // namespace content
