#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "content/autoplay/AutoplayHands.h"
#include "content/autoplay/AutoplayPurchaseLog.h"
#include "content/autoplay/AutoplayHintPanels.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace content {

struct LaunchOptions;

// Plays levels in a row the way a player does, from wherever the game stands: the play button
// on the room screen, moves on the table chosen by the bot and made with the pointer, and the
// end screens' buttons. A level the bot can no longer move on is given up with the restart
// button: a dead end when the game has no move left, stuck when it still has one but the bot's
// moves no longer change the table (a fault of the bot or of the game). The hints' panels are
// tapped away once they have been read. Each level ends with one line on the output:
//   level <file> <won|failed|deadend|stuck> moves=<n> gold=<gold after>
// and each purchase on the room screen and each finished room its line (AutoplayPurchaseLog).
// A tutorial the game starts in is followed first, as one of the runs:
//   tutorial finished moves=<n>
class Autoplay {
public:
    enum class Outcome { Won, Failed, DeadEnd, Stuck };
    struct LevelResult {
        int LevelFile = 0;
        Outcome End = Outcome::Stuck;
        int Moves = 0;
        int GoldAfter = 0;
        // The helpers spent on the level.
        int DeckCards = 0;
        int Discards = 0;
        int WildCards = 0;
    };

    static constexpr float Dt = 1.0f / 60;
    // After a move, and once the player may act, the table is given this long to settle
    // before the next move is chosen.
    static constexpr int SettleFrames = 12;
    // A level that runs longer or takes more moves than this is given up as stuck.
    static constexpr float MaxLevelSeconds = 900.0f;
    static constexpr int MaxLevelMoves = 300;
    // With no move to make, the bot looks again for this long before it gives up.
    static constexpr float StuckPatience = 2.0f;
    // Moves in a row that leave the table as it was, for this long at least, make the level
    // stuck: longer than anything the table does by itself (a row of cards flying into the deck).
    static constexpr int MaxIdleMoves = 3;
    static constexpr float MaxIdleSeconds = 3.0f;
    // Frames a room screen is given to show what it shows first (speeches, buy buttons).
    static constexpr int RoomScreenSettleFrames = 2;
    // Longest wait for a screen, a button or a scene before the run is called off.
    static constexpr float MaxWaitSeconds = 30.0f;

    Autoplay(engine::World& world, std::ostream& out);

    // The bot then spends no wild card of the wild card slot and no discard, as the level judge
    // plays to measure how hard a table is by itself; with nothing else to do it is at a dead end.
    void ForbidHelpers() { _helpers = false; }

    // A headless game of its own, started as the launch options say, played for that many
    // levels; the exit code of the run (0 when every level was played).
    static int Run(const LaunchOptions& launch, int levels, std::ostream& out);

    // Plays that many more levels and writes the last line, "won <w> of <n>" of them. False
    // (with a line on the output) when the game stood somewhere the bot cannot go on from.
    bool Play(int levels);
    // Every level played so far, in order.
    const std::vector<LevelResult>& Results() const { return _results; }

    static const char* NameOf(Outcome outcome);

private:
    void Frame();
    // Steps until the condition holds; false when it did not within MaxWaitSeconds.
    template <class Condition>
    bool WaitFor(Condition done);
    // Follows the tutorial's lessons until the level scene has loaded.
    bool PlayTutorial();
    bool ReachLevel();
    bool PlayLevel();
    // Moves until the level ends; its outcome.
    Outcome PlayMoves(int& moves);
    bool GiveUp();
    bool Click(engine::SceneObject* button);
    bool Leave(engine::SceneObject* button);
    engine::SceneObject* Shown(const engine::Ref<engine::SceneObject>& object) const;
    void Fail(const std::string& why);

    engine::World& _world;
    std::ostream& _out;
    AutoplayHands _hands;
    AutoplayPurchaseLog _purchases;
    AutoplayHintPanels _hintPanels;
    std::vector<LevelResult> _results;
    bool _helpers = true;
};

}  // namespace content
