#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class World;
}

namespace content {

// What a run of the game is started with (the game's command line, or a test).
struct LaunchOptions {
    std::string DataDir;             // empty: the player's data folder
    std::string AssetsDir;           // empty: the game's own assets
    std::optional<int> AbGroup;      // forces the A/B group
    std::optional<uint64_t> Seed;    // repeats a run
    std::string FirstScene;          // empty: the login scene
    int Level = 0;                   // plays this level file instead of the player's current one
    bool LocalServices = true;       // false when the caller installed its own (a test double)
};

// Puts the game together: the content it is made of, the platform bits, the service layer, the
// engine systems of a world, and the start-up before the first scene.
class GameSetup {
public:
    // Registers every template and scene; safe to call more than once.
    static void RegisterContent();
    // Data folder, log file, settings store, packaged resources, random seed and services.
    static void PreparePlatform(const LaunchOptions& options);
    // The systems every game world runs, in the order the frame needs them.
    static void AddSystems(engine::World& world, bool withAudioDevice);
    // Creates the persistent managers and loads the first scene. False (logged) when start-up
    // could not create them.
    static bool Start(engine::World& world, const LaunchOptions& options);
};

}  // namespace content
