/*
 * Drives a whole game through simulated pointer input, one fixed time step after another. Play
 * alternates between ReachLevel, which gets from any screen to a level, and PlayLevel, which plays
 * it, records the result and leaves through the end screen. Everything that waits does so by
 * calling Frame, so the world moves only while the bot waits or acts. A step that fails writes its
 * reason and returns false, which ends the run.
 */
#include "content/autoplay/Autoplay.h"

#include <optional>

#include "content/autoplay/AutoplayLessons.h"
#include "content/autoplay/AutoplayRoomScreen.h"
#include "content/GameSetup.h"
#include "engine/core/World.h"
#include "engine/ui/UIRect.h"
#include "game/cards/CardManager.h"
#include "game/cards/DeadEnd.h"
#include "game/cards/LevelManager.h"
#include "game/cards/moves/MoveChooser.h"
#include "game/core/GameManager.h"
#include "game/progress/PlayerManager.h"
#include "game/ui/ingame/DeadEndPanel.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "game/ui/ingame/buttons/DeadEndButtons.h"
#include "game/ui/ingame/buttons/RestartYesBtn.h"
#include "game/ui/ingame/buttons/TryAgainBut.h"
#include "game/ui/ingame/buttons/WinContinueBut.h"
#include "game/ui/mainmenu/MainMenuUIManager.h"
#include "game/ui/mainmenu/buttons/PlayButton.h"

namespace content {

namespace {

using Cards::MoveChooser;
using Cards::TableMove;
using Cards::TableView;
using UI::InGame::InGameUIManager;

// Makes the move with the finger.
void Perform(AutoplayHands& hands, const TableView& view, const TableMove& move) {
    const TableView::Gesture gesture = view.GestureOf(move);
    if (gesture.IsTap) hands.Tap(gesture.From);
    else hands.Drag(gesture.From, gesture.To);
}

// The object of the button of this kind on a screen.
template <class Button>
engine::SceneObject* ButtonIn(engine::SceneObject* screen) {
    // A missing screen gives null just as a missing button does; Click turns that null into false,
    // so callers can chain the two without checks between.
    Button* button = screen ? screen->GetComponentInChildren<Button>() : nullptr;
    return button ? &button->GetObject() : nullptr;
}

int CurrentGold() { return Core::PlayerManager::Instance ? Core::PlayerManager::Instance->GetGold() : 0; }

int LevelFileNow() {
    if (Cards::LevelManager::LevelOverride > 0) return Cards::LevelManager::LevelOverride;
    return Core::PlayerManager::Instance ? Core::PlayerManager::Instance->GetCurrentLevel() : 0;
}

}  // namespace

Autoplay::Autoplay(engine::World& world, std::ostream& out) : _world(world), _out(out), _purchases(out) {}

// Gives 3 when the game could not start, 1 when the run broke off and 0 when it was played
// through; lost levels still count as played. The platform has to be prepared by the caller, as
// nothing here does it.
int Autoplay::Run(const LaunchOptions& launch, int levels, std::ostream& out) {
    engine::World world;
    GameSetup::AddSystems(world, false);
    if (!GameSetup::Start(world, launch)) {
        out << "autoplay stopped: the game could not start (see the log)" << std::endl;
        return 3;
    }
    return Autoplay(world, out).Play(levels) ? 0 : 1;
}

const char* Autoplay::NameOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::Won: return "won";
        case Outcome::Failed: return "failed";
        case Outcome::DeadEnd: return "deadend";
        case Outcome::Stuck: return "stuck";
    }
    return "?";
}

void Autoplay::Frame() {
    // The input goes in before the step, so the frame being simulated already sees it.
    _hands.Feed(_world.GetInput());
    _world.Step(Dt);
}

template <class Condition>
bool Autoplay::WaitFor(Condition done) {
    // The condition is tested before the first frame, so one that already holds costs no time. The
    // wait is counted in simulated seconds: 30 of them are about 1800 frames, however fast they
    // run. Frames that the condition runs itself are not counted.
    for (float waited = 0.0f; !done(); waited += Dt) {
        if (waited > MaxWaitSeconds) return false;
        Frame();
    }
    return true;
}

void Autoplay::Fail(const std::string& why) { _out << "autoplay stopped: " << why << std::endl; }

engine::SceneObject* Autoplay::Shown(const engine::Ref<engine::SceneObject>& object) const {
    engine::SceneObject* o = object.Get();
    return o && o->IsActiveInHierarchy() ? o : nullptr;
}

bool Autoplay::Play(int levels) {
    // Earlier calls may have left results, so this call counts and sums only from here on.
    const size_t first = _results.size();
    // A tutorial the game stands in is played first, as one of the runs.
    bool tutorial = _world.ActiveSceneName() == Core::GameManager::InTutorialSceneName;
    if (tutorial) {
        if (!PlayTutorial()) return false;
        // The tutorial uses up one run but adds no result. Play(3) from the tutorial therefore
        // plays two levels and ends with "won 2 of 2" at best.
        --levels;
    }
    while (_results.size() - first < static_cast<size_t>(levels)) {
        if (!ReachLevel() || !PlayLevel()) return false;
    }
    int wins = 0;
    for (size_t i = first; i < _results.size(); ++i) wins += _results[i].End == Outcome::Won;
    if (levels > 0 || !tutorial) _out << "won " << wins << " of " << levels << std::endl;
    return true;
}

bool Autoplay::PlayTutorial() {
    const std::optional<int> moves = AutoplayLessons(_world, _hands, [this] { Frame(); }).Play();
    if (!moves) {
        Fail("the tutorial did not lead to a level");
        return false;
    }
    _out << "tutorial finished moves=" << *moves << std::endl;
    return true;
}

// From a room screen, through what it shows first and the purchases the gold allows, to the
// play button; the login scene leads there by itself.
bool Autoplay::ReachLevel() {
    // A room screen shows its speeches and buy buttons only once its first frame has run.
    engine::Ref<UI::MainMenu::MainMenuUIManager> screen;
    int screenFrames = 0;
    // The condition does the work as well as the test: each time it is asked, it makes at most one
    // press and then lets frames pass. If the level scene is already there, as after a retry, it
    // holds at once.
    const bool reached = WaitFor([this, &screen, &screenFrames] {
        if (_world.ActiveSceneName() == Core::GameManager::InGameSceneName) return true;
        auto* overlay = _world.FindObjectOfType<UI::MainMenu::MainMenuUIManager>();
        // A different room screen has its own first frames to run, so the count starts again. With
        // two settle frames, the first two checks only wait and the third may press.
        if (overlay != screen.Get()) {
            screen = overlay;
            screenFrames = 0;
        }
        if (++screenFrames <= RoomScreenSettleFrames || _hands.IsBusy()) return false;
        // Whatever the room screen wants pressed goes before the play button, which is looked for
        // only when nothing else is left.
        if (const auto press = AutoplayRoomScreen::NextPress(_world)) {
            _hands.Click(*press);
            return false;
        }
        if (auto* play = _world.FindObjectOfType<UI::MainMenu::Buttons::PlayButton>(); play && play->IsActiveAndEnabled())
            Click(&play->GetObject());
        return false;
    });
    if (!reached) Fail("no level was reached from the scene \"" + _world.ActiveSceneName() + "\"");
    return reached;
}

bool Autoplay::PlayLevel() {
    InGameUIManager* screens = _world.FindObjectOfType<InGameUIManager>();
    if (!screens) {
        Fail("the level scene has no screens");
        return false;
    }
    LevelResult result;
    result.LevelFile = LevelFileNow();
    result.End = PlayMoves(result.Moves);
    // Read before Leave, because the card manager may not outlive the level scene.
    if (const Cards::CardManager* cards = Cards::CardManager::Instance) {
        result.DeckCards = cards->TotalDeckCardUsed;
        result.Discards = cards->TotalDiscardUsed;
        result.WildCards = cards->TotalWildCardUsed;
    }
    // A level that has not ended shows no end screen, so it is lost on purpose here. The recorded
    // outcome stays stuck or deadend, while the fail screen supplies the button to leave by.
    if ((result.End == Outcome::Stuck || result.End == Outcome::DeadEnd) && !GiveUp()) {
        Fail("the level could not be given up with the restart button");
        return false;
    }
    result.GoldAfter = CurrentGold();
    _results.push_back(result);
    _out << "level " << result.LevelFile << " " << NameOf(result.End) << " moves=" << result.Moves << " gold=" << result.GoldAfter
         << std::endl;
    engine::SceneObject* next = result.End == Outcome::Won ? ButtonIn<UI::InGame::Buttons::WinContinueBut>(screens->GetWinScreen())
                                                           : ButtonIn<UI::InGame::Buttons::TryAgainBut>(screens->GetFailScreen());
    if (!next) {
        Fail("the end screen has no button to go on with");
        return false;
    }
    return Leave(next);
}

// Each pass checks for an end first, then for hint panels, then whether the table is at rest, and
// only then makes a move. The count goes up in the caller's variable, which has to start at 0.
Autoplay::Outcome Autoplay::PlayMoves(int& moves) {
    InGameUIManager* screens = _world.FindObjectOfType<InGameUIManager>();
    const engine::Ref<UI::InGame::DeadEndPanel> deadEnd(_world.FindObjectOfType<UI::InGame::DeadEndPanel>());
    const double start = _world.Time();
    double idleSince = -1.0;
    int quietFrames = 0;  // since the player may act and the last move was made
    int idleMoves = 0;    // moves in a row after which the table lay as before
    double changedAt = start;
    std::optional<TableView> before;
    for (;;) {
        if (Shown(screens->GetWinScreen())) return Outcome::Won;
        if (Shown(screens->GetFailScreen())) return Outcome::Failed;
        // The game itself has told the player that no move is left.
        if (deadEnd && deadEnd->IsShown()) return Outcome::DeadEnd;
        // Both limits hold for the level as a whole and end it even while moves still change the
        // table.
        if (moves >= MaxLevelMoves || _world.Time() - start > MaxLevelSeconds) return Outcome::Stuck;
        if (const std::optional<glm::vec2> tap = _hintPanels.Due(_world)) {
            _hands.Click(*tap);
            while (_hands.IsBusy()) Frame();
            continue;
        }
        const TableView view = TableView::Read();
        // Compares the table with the one before the last move, at the moment it has settled.
        // After a move the count is 0; eleven frames that accept input make it 11, and the twelfth
        // view is compared and then used for the next move.
        if (before && quietFrames + 1 == SettleFrames) {
            idleMoves = view == *before ? idleMoves + 1 : 0;
            if (idleMoves == 0) changedAt = _world.Time();
            // Both conditions are needed: three quick moves without effect may just fall into a
            // slow animation, and a long pause alone says nothing about the moves.
            if (idleMoves >= MaxIdleMoves && _world.Time() - changedAt > MaxIdleSeconds) return Outcome::Stuck;
        }
        // A single frame without input starts the count again, so the table has to be at rest for
        // the full stretch without a break.
        quietFrames = view.CanInput ? quietFrames + 1 : 0;
        // Cards that have just turned over are still lifting; a press now would lose them.
        if (quietFrames < SettleFrames) {
            Frame();
            continue;
        }
        const std::optional<TableMove> move = MoveChooser::Choose(view);
        if (!move) {
            // Cards may still be on their way (into the deck, out of play); look again a little later.
            if (idleSince < 0.0) idleSince = _world.Time();
            // After two seconds without a move, the game's own rule tells the cases apart: a dead
            // end if no move exists, stuck if one does that the chooser did not find.
            if (_world.Time() - idleSince > StuckPatience) return Cards::DeadEnd::IsReached() ? Outcome::DeadEnd : Outcome::Stuck;
            Frame();
            continue;
        }
        idleSince = -1.0;
        // Kept from before the gesture, so the later comparison shows whether the move had any
        // effect.
        before = view;
        Perform(_hands, view, *move);
        ++moves;
        while (_hands.IsBusy()) Frame();
        // Frames that passed during the gesture do not count as rest; the table has to settle anew
        // from here.
        quietFrames = 0;
    }
}

// The restart button, then its confirmation: the level ends as failed.
bool Autoplay::GiveUp() {
    InGameUIManager* screens = _world.FindObjectOfType<InGameUIManager>();
    // At a dead end the notice covers the table; its own restart loses the level the same way.
    if (const UI::InGame::DeadEndPanel* deadEnd = _world.FindObjectOfType<UI::InGame::DeadEndPanel>(); deadEnd && deadEnd->IsShown()) {
        if (!Click(ButtonIn<UI::InGame::Buttons::NoMovesRestartBtn>(deadEnd->Panel.Get()))) return false;
        return WaitFor([&] { return Shown(screens->GetFailScreen()) != nullptr; });
    }
    if (!Click(Shown(screens->RestartButton))) return false;
    // The confirmation has to be on screen before its button is pressed, since a press goes to a
    // point on the screen and not to the button itself.
    if (!WaitFor([&] { return Shown(screens->RestartWarning) != nullptr; })) return false;
    if (!Click(ButtonIn<UI::InGame::Buttons::RestartYesBtn>(screens->RestartWarning.Get()))) return false;
    return WaitFor([&] { return Shown(screens->GetFailScreen()) != nullptr; });
}

// Runs frames until press and release are both done. True means only that the press was made, not
// that the button reacted, so callers wait for the effect they expect. Null or an object without a
// UIRect gives false and runs no frame.
bool Autoplay::Click(engine::SceneObject* button) {
    engine::UIRect* rect = button ? button->GetComponent<engine::UIRect>() : nullptr;
    if (!rect) return false;
    _hands.Click(rect->ScreenPosition());
    while (_hands.IsBusy()) Frame();
    return true;
}

// Presses the end screen's button and waits until this level scene has gone.
bool Autoplay::Leave(engine::SceneObject* button) {
    // Watches this one screen manager rather than the scene's name, because trying again may load
    // the same scene anew. The reference empties when the old manager is destroyed, even if a new
    // one already stands in its place.
    engine::Ref<InGameUIManager> level(_world.FindObjectOfType<InGameUIManager>());
    if (!Click(button) || !WaitFor([&] { return !level; })) {
        Fail("the end screen's button led nowhere");
        return false;
    }
    return true;
}

}  // namespace content
