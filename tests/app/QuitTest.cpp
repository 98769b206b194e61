#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/GameRun.h"
#include "engine/PlatformTempFolder.h"

namespace {

// Starts the game in a window, waits (at most ten seconds) until a level is being played, asks
// it to quit the way a desktop does and tells how it ended. A game that does not end within
// fifteen seconds more is killed. Under the sanitizers its leak check is off: the GPU driver a
// window loads is gone by then, so what it keeps cannot be named, and this is about quitting.
constexpr const char* QuitDuringPlay = R"(
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$1" --scene InGame --seed 2 --data-dir "$2" >/dev/null 2>&1 &
game=$!
for i in $(seq 200); do grep -qs "Level Started" "$2/parlour.log" && break; sleep 0.05; done
(sleep 15; kill -KILL $game) >/dev/null 2>&1 &
watchdog=$!
kill -TERM $game
wait $game
echo "exit=$?"
kill $watchdog 2>/dev/null
)";

// The desktop's quit (the session closing, a logout) reaches a windowed game as a quit request,
// taken between frames: a save, made within a frame, is always finished first.
TEST(QuitTest, ADesktopsQuitEndsAWindowedGameBetweenFramesWithItsLastWritesMade) {
    PlatformTempFolder folder;
    const std::string script = folder / "quit.sh";
    std::ofstream(script) << QuitDuringPlay;
    const std::string data = folder / "data";
    const GameRun run = GameRun::Of(HeadlessEnvironment + "sh '" + script + "' '" + PARLOUR_BINARY + "' '" + data + "'");
    EXPECT_NE(run.Output.find("exit=0"), std::string::npos) << run.Output;
    // The window's place is the last thing the game writes on its way out.
    EXPECT_TRUE(std::filesystem::is_regular_file(data + "/Window.json"));
}

}  // namespace
