// The room screen: drawing the most furnished room at 540 x 1170 through SDL's OpenGL ES 2
// renderer (Mesa's CPU rasterizer off-screen), building the screen from its room file, and
// taking and blurring the picture that the level shows behind the table.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "content/GameSetup.h"
#include "content/rooms/RoomCatalogue.h"
#include "engine/app/Window.h"
#include "engine/core/World.h"
#include "engine/platform/Blur.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "game/core/GameManager.h"
#include "game/meta/InGameBackGround.h"
#include "game/meta/MetaSceneViewImporter.h"

namespace {

// The room with the most faces, every slot at its top level with its last variant.
int MostFurnishedRoom() {
    // Room 1 is the fallback when no room has a larger size. The strict comparison below keeps the
    // lower number on a tie.
    int best = 1;
    size_t bestSize = 0;
    for (int room = 1; room <= content::RoomCatalogue::RoomCount; ++room) {
        auto file = content::RoomCatalogue::Room(room);
        size_t size = 0;
        // A room without a file yields an empty list and counts as zero. A slot adds the
        // primitives of all variants at its last level, and needs at least one level for back() to
        // be valid.
        for (const auto& slot : file ? file->Slots : std::vector<content::RoomSlot>{})
            for (const auto& variant : slot.Levels.back()) size += variant.Primitives.size();
        if (size > bestSize) best = room, bestSize = size;
    }
    return best;
}

// The room must have a file, since the result of the lookup is used unchecked. Each slot is saved
// with its number of levels as the current level, so a slot with three levels is stored at 3.
nlohmann::json FurnishedSave(int room) {
    nlohmann::json items = nlohmann::json::array();
    for (const auto& slot : content::RoomCatalogue::Room(room)->Slots)
        items.push_back({{"ItemTypeID", slot.ItemTypeID},
                         {"CurrentLevel", slot.Levels.size()},
                         {"CurrentItemID", slot.Levels.back().back().ItemID}});
    // The explicit array keeps the single room record inside a list; plain braces could be read by
    // the JSON library as another shape.
    return {{"PlayerDataVersion", 1}, {"CurrentLevel", 30}, {"CurrentLivingRoom", room},
            {"PlayerItems", nlohmann::json::array({{{"LivingRoomIndex", room}, {"ItemDatas", items}}})},
            {"Gold", 0}, {"WildCards", 0}, {"Discards", 0}, {"TotalLevelsPlayed", 30}};
}

// Member order matters: members are destroyed in reverse, so World, which owns the renderer, goes
// before the Window it draws to. Renderer is only a borrowed pointer, and stays null when the
// window or the renderer can't be made.
struct RoomScreen {
    std::filesystem::path DataDir = std::filesystem::temp_directory_path() / "parlour-bench-rooms";
    std::unique_ptr<engine::Window> Window;
    engine::Renderer* Renderer = nullptr;
    engine::World World;

    RoomScreen() {
        // The final 0 keeps a driver already chosen in the environment. It must be set before the
        // window opens.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Log::SetEcho(false);
        // The folder has a fixed name, so whatever an earlier run left there goes first.
        std::filesystem::remove_all(DataDir);
        std::filesystem::create_directories(DataDir);
        content::LaunchOptions options;
        options.DataDir = DataDir.string();
        options.AbGroup = 1;
        options.Seed = 5;
        options.FirstScene = Core::GameManager::MainMenuSceneName;
        content::GameSetup::PreparePlatform(options);
        const int room = MostFurnishedRoom();
        // The temporary stream closes at the end of this statement, so the save is complete on
        // disk before Start runs.
        std::ofstream(DataDir / "Player.sav") << FurnishedSave(room).dump(1);
        Window = engine::Window::Open("bench", std::nullopt, {540, 1170}, true);
        // A failure here doesn't stop the set-up: the world is still built, and the benchmarks
        // that draw check Renderer and skip themselves.
        if (Window)
            if (auto renderer = engine::Renderer::Create(Window->Handle(), false)) Renderer = &World.AddSystem(std::move(renderer));
        if (Renderer) Renderer->DrawsEveryFrame = false;  // frames are drawn by the benchmarks alone
        World.GetScreen() = {540, 1170};
        content::GameSetup::AddSystems(World, false);
        content::GameSetup::Start(World, options);
        World.Step(1.0f / 60);
    }
    ~RoomScreen() { std::filesystem::remove_all(DataDir); }
};

void DrawFurnishedRoom(benchmark::State& state) {
    RoomScreen screen;
    if (!screen.Renderer) {
        state.SkipWithError("no renderer can be made here");
        return;
    }
    state.SetLabel(screen.Renderer->DriverName());
    for (auto _ : state) {
        // The world isn't stepped between frames, so the same still picture is drawn each time and
        // only drawing and presenting are measured.
        screen.Renderer->DrawFrame(screen.World);
        screen.Renderer->Present();
    }
}
BENCHMARK(DrawFurnishedRoom)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BuildRoomScreenFromItsFile(benchmark::State& state) {
    RoomScreen screen;
    for (auto _ : state) {
        // Needs no renderer check, as nothing here uses it. The step after the load counts the new
        // scene's first frame as part of building it.
        screen.World.LoadSceneNow(Core::GameManager::MainMenuSceneName);
        screen.World.Step(1.0f / 60);
    }
}
BENCHMARK(BuildRoomScreenFromItsFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void CaptureAndBlurRoomPicture(benchmark::State& state) {
    RoomScreen screen;
    if (!screen.Renderer) {
        state.SkipWithError("no renderer can be made here");
        return;
    }
    for (auto _ : state) {
        // Takes a new picture in every iteration, before GetMetaSceneView hands it out below.
        Core::MetaSceneViewImporter::Instance->SaveLastSceneView();
        engine::Image picture = Core::MetaSceneViewImporter::GetMetaSceneView()->Pixels();
        // The blur shrinks with the picture: at a quarter of the size, a quarter of the amount
        // covers the same part of the scene.
        engine::Blur::Gaussian(picture, Core::InGameBackGround::BlurAmount / Core::MetaSceneViewImporter::PictureShrink);
        benchmark::DoNotOptimize(picture.Data());
    }
}
BENCHMARK(CaptureAndBlurRoomPicture)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
