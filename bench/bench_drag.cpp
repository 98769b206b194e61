// One frame of play while the player drags a card over a dealt table of 60 cards: the held card
// follows the pointer, sweeps what lies under it and lights up the slot below. Then the same
// frame drawn at 540 x 1170 through SDL's OpenGL ES 2 renderer, off-screen.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "content/GameSetup.h"
#include "engine/app/Window.h"
#include "engine/core/World.h"
#include "engine/physics/PointerAt.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "game/cards/Card.h"
#include "game/cards/HandSlot.h"
#include "game/cards/HandSlotManager.h"
#include "game/cards/LevelManager.h"
#include "game/core/CoreManager.h"
#include "game/core/InputManager.h"
#include "services/ScriptedServices.h"

namespace {

constexpr float Frame = 1.0f / 60;
constexpr int CardCount = 60;
constexpr int Level = 1;

// Five columns, four rows, three layers, each layer shifted a little: the usual piles.
std::string SixtyCardLevel() {
    nlohmann::json level{{"LevelIndex", Level}, {"DeckSize", 10}, {"Cards", nlohmann::json::array()}};
    for (int i = 0; i < CardCount; ++i) {
        const int layer = i / 20, column = i % 5, row = (i / 5) % 4;
        const float x = -8.0f + 4.0f * static_cast<float>(column) + 0.5f * static_cast<float>(layer);
        const float y = 0.0f + 4.4f * static_cast<float>(row) + 0.6f * static_cast<float>(layer);
        level["Cards"].push_back({{"TypeID", 1 + i % 9},
                                  {"LayerZ", layer},
                                  {"InitPos", {{"x", x}, {"y", y}, {"z", 0.0f}}},
                                  {"InitRot", {{"x", 0.0f}, {"y", 0.0f}, {"z", (i % 7) - 3.0f}}},
                                  {"IsEditorInstantiated", false},
                                  {"IsWildCard", false},
                                  {"FrozenCount", 0},
                                  {"RemainingMoves", 0}});
    }
    return level.dump();
}

// A folder of its own under the temporary folder, gone when the run ends.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "parlour-bench-XXXXXX").string();
        _path = mkdtemp(pattern.data());
    }
    ~ScratchFolder() {
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

// The level scene of the game, dealt, with a card held over the hand slots; optionally a window
// to draw it in.
struct DraggingTable {
    ScratchFolder Data;
    ScratchFolder Assets;
    std::unique_ptr<engine::Window> Window;
    std::unique_ptr<engine::Renderer> Renderer;
    engine::World World;
    std::vector<glm::vec2> Swing;  // screen points of the pointer, one a frame
    bool Ready = false;

    explicit DraggingTable(bool withRenderer) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::Log::SetEcho(false);
        if (withRenderer) {
            Window = engine::Window::Open("bench", std::nullopt, {540, 1170}, true);
            if (Window) Renderer = engine::Renderer::Create(Window->Handle(), false);
            if (!Renderer) return;
        }
        World.GetScreen() = {540, 1170};
        Services::ServiceProvider::Install<Services::ScriptedServices>();
        std::filesystem::create_directories(Assets.Path() + "/SavedLevels");
        std::ofstream(Assets.Path() + "/SavedLevels/Level" + std::to_string(Level) + ".json") << SixtyCardLevel();
        content::LaunchOptions options;
        options.DataDir = Data.Path();
        options.AssetsDir = Assets.Path();
        options.Seed = 60;
        options.LocalServices = false;
        options.FirstScene = "InGame";
        options.Level = Level;
        content::GameSetup::PreparePlatform(options);
        content::GameSetup::AddSystems(World, false);
        if (!content::GameSetup::Start(World, options)) return;
        for (int i = 0; i < 8 * 60; ++i) World.Step(Frame);  // the deal and the deck's first card
        Cards::Card* held = nullptr;
        for (Cards::Card* card : World.FindObjectsOfType<Cards::Card>())
            if (card->ThisCardPlace == Cards::CardPlace::InTable && !card->IsClosed) held = card;
        auto* slots = Cards::HandSlotManager::Instance;
        if (!held || !slots || slots->MyHandSlots.size() < 2 || !Core::InputManager::Instance->CanInput()) return;
        // Over one slot, across to the next and back, in a second; the camera stays where it is.
        const glm::vec3 left = slots->MyHandSlots[1]->MyTransform->Position();
        const glm::vec3 right = slots->MyHandSlots[2]->MyTransform->Position();
        for (int i = 0; i < 60; ++i) {
            const float t = static_cast<float>(i < 30 ? i : 59 - i) / 29.0f;
            Swing.push_back(engine::PointerAt(glm::mix(left, right, t)));
        }
        World.GetInput().PressPointer(engine::PointerAt(held->MyTransform->Position()));
        World.Step(Frame);
        Ready = Core::InputManager::Instance->HeldCard() == held;
    }
    ~DraggingTable() {
        World.GetInput().ReleasePointer(World.GetInput().PointerPosition());
        Services::ServiceProvider::Uninstall();
    }

    // One frame of the drag, the pointer swinging between two slots so the hover look changes.
    void DragFrame(long frame) {
        World.GetInput().MovePointer(Swing[static_cast<size_t>(frame % static_cast<long>(Swing.size()))]);
        World.Step(Frame);
    }
};

void DragFrame60Cards(benchmark::State& state) {
    DraggingTable table(false);
    if (!table.Ready) {
        state.SkipWithError("the table could not be dealt, or no card could be picked up");
        return;
    }
    long frame = 0;
    for (auto _ : state) table.DragFrame(frame++);
    state.counters["objects"] = static_cast<double>(table.World.ObjectCount());
}
BENCHMARK(DragFrame60Cards)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void DrawDragFrame60Cards(benchmark::State& state) {
    DraggingTable table(true);
    if (!table.Renderer || !table.Ready) {
        state.SkipWithError("no renderer can be made here, or the table could not be dealt");
        return;
    }
    state.SetLabel(table.Renderer->DriverName());
    long frame = 0;
    table.DragFrame(frame++);
    table.Renderer->DrawFrame(table.World);  // every picture drawn and uploaded once
    for (auto _ : state) {
        state.PauseTiming();
        table.DragFrame(frame++);
        state.ResumeTiming();
        table.Renderer->DrawFrame(table.World);
        table.Renderer->Present();
    }
}
BENCHMARK(DrawDragFrame60Cards)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
