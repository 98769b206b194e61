/*
 * Turns the command line into launch options for the content and app options for the application,
 * then runs the game or the autoplay bot. Parsing fills the variables; values that need more work,
 * such as the size, the seed and the editor's level, are put in place afterwards. The platform is
 * prepared from launch before the bot or the application starts, and the world gets its systems
 * before Start is called. The process ends with 2 for a refused command line and 3 when Start
 * fails.
 */
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <regex>
#include <string>

#include "app/CommandLineChecks.h"
#include "content/GameSetup.h"
#include "content/ads/AdOverlayPresenter.h"
#include "content/autoplay/Autoplay.h"
#include "content/editor/LevelEditorScene.h"
#include "content/editor/TryoutEnd.h"
#include "engine/app/Application.h"
#include "engine/platform/DataDirectory.h"

namespace {

namespace check = CommandLineChecks;

// The pattern must match the whole text, and at most five digits a side keep stoi in range.
// "540x1170" gives 540 and 1170; "99x500" matches but fails the 100 pixel minimum, by which time
// size is already overwritten.
bool ParseSize(const std::string& text, glm::ivec2& size) {
    std::smatch m;
    static const std::regex pattern(R"((\d{2,5})x(\d{2,5}))");
    if (!std::regex_match(text, m, pattern)) return false;
    size = {std::stoi(m[1]), std::stoi(m[2])};
    return size.x >= 100 && size.y >= 100;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Merge Parlour: merge the cards, furnish the rooms."};
    content::LaunchOptions launch;
    engine::Application::Options app;
    std::string size;
    // 0 means not given for abGroup, autoplay and edit, whose checks start at 1. A seed may be 0,
    // so its presence is asked of cli.count instead.
    int abGroup = 0;
    uint64_t seed = 0;
    int autoplay = 0;
    int edit = 0;
    std::string editorData;  // made for this run only
    bool endAfterLevel = false;
    cli.add_flag("--headless", app.Headless, "No window, silent audio, fixed 1/60 s clock, as fast as the CPU allows");
    cli.add_option("--frames", app.FrameLimit, "Quit after N frames")->check(check::WholeNumber(1, 1000000000, "a positive number"));
    cli.add_option("--screenshot", app.ScreenshotPath, "Write a PNG of the last frame");
    cli.add_option("--data-dir", launch.DataDir, "Keep the save files in DIR")->check(check::DataFolder());
    cli.add_option("--ab-group", abGroup, "Play with (1) or without (2) the rooms")->check(check::WholeNumber(1, 2, "1 or 2"));
    cli.add_option("--size", size, "Window size WxH in pixels (default 540x1170)");
    cli.add_option("--seed", seed, "Seed the random source, so a run repeats")->check(check::Seed());
    cli.add_option("--scene", launch.FirstScene, "After start-up go to this scene instead of the login scene")->check(check::SceneName());
    cli.add_option("--level", launch.Level, "Play level file N instead of the player's current level")->check(check::WholeNumber(1, 55, "a level file from 1 to 55"));
    cli.add_option("--assets", launch.AssetsDir, "Read the packaged data (level files ...) from DIR")->check(check::AssetsFolder());
    cli.add_option("--autoplay", autoplay, "Let the bot play N levels headless, one line per level")->check(check::WholeNumber(1, 1000000000, "a positive number"));
    cli.add_option("--edit", edit, "Open level file N in the level editor")->check(check::WholeNumber(1, 55, "a level file from 1 to 55"));
    cli.add_flag("--end-after-level", endAfterLevel, "Close the game when the player leaves the level (the editor's Play)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& fault) {
        return CommandLineChecks::Refuse(cli, fault);
    }

    if (!size.empty()) {
        glm::ivec2 parsed;
        if (!ParseSize(size, parsed)) {
            std::fprintf(stderr, "--size: expected WxH in pixels, such as 540x1170, not \"%s\"\n", size.c_str());
            return CommandLineChecks::RefusedExitCode;
        }
        app.WindowSize = parsed;
    }
    if (abGroup != 0) launch.AbGroup = abGroup;
    if (cli.count("--seed")) launch.Seed = seed;
    if (edit > 0) {
        // Set after parsing, so --edit wins over a scene given with --scene.
        launch.FirstScene = content::LevelEditorScene::Name;
        content::LevelEditorScene::LevelToEdit = edit;
        // The editor keeps nothing of the player's: its run has a data folder of its own.
        if (launch.DataDir.empty()) {
            // mkdtemp fills the Xs in place; if it fails, DataDir and editorData both stay empty.
            std::string folder = (std::filesystem::temp_directory_path() / "parlour-editor-XXXXXX").string();
            if (mkdtemp(folder.data())) launch.DataDir = editorData = folder;
        }
        if (size.empty()) app.WindowSize = glm::ivec2(1280, 720);
    }

    content::GameSetup::PreparePlatform(launch);
    // The bot's run returns before an Application is made, so nothing in app, such as the frame
    // limit, reaches it.
    if (autoplay > 0) return content::Autoplay::Run(launch, autoplay, std::cout);
    // Headless runs (tools, autoplay) take the service layer's unseen answer instead.
    if (!app.Headless) content::InstallAdOverlay();
    // Asked only after PreparePlatform, which was given the folder from --data-dir.
    app.DataDir = engine::DataDirectory::Path();
    engine::Application application(app);
    engine::World& world = application.GetWorld();
    content::GameSetup::AddSystems(world, !app.Headless);
    if (!content::GameSetup::Start(world, launch)) {
        std::fprintf(stderr, "Merge Parlour could not start: a packaged part of the game is missing (see the log).\n");
        return 3;
    }
    if (endAfterLevel) content::TryoutEnd::Install(world);
    const int exitCode = application.Run();
    std::error_code error;
    // editorData is set only for a folder made above, so a folder given with --data-dir is kept.
    // The error_code keeps a failed removal from throwing, and the run's exit code stands.
    if (!editorData.empty()) std::filesystem::remove_all(editorData, error);
    return exitCode;
}
