/*
 * Builds the validators that CLI11 runs while main parses the command line. Each wraps a lambda
 * that gets the option's text and answers an empty string to accept it or a sentence to refuse it.
 * CLI11 throws a refusal as a ParseError, which main catches and hands to Refuse for the message
 * and the exit code. Two checks also act: SceneName registers the game's content, and DataFolder
 * makes the folder and briefly writes a file in it.
 */
#include "app/CommandLineChecks.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "content/GameSetup.h"
#include "engine/core/Registry.h"
#include "game/cards/LevelManager.h"
#include "game/progress/PlayerManager.h"

namespace CommandLineChecks {

namespace {

// from_chars skips no spaces and takes no plus sign, and stop must reach the end: "12x" stops at
// the x and is refused. A number too large for the type sets error, and "-1" fails for an unsigned
// type.
template <typename Number>
bool ReadWhole(const std::string& text, Number& number) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end && !text.empty();
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

CLI::Validator WholeNumber(int64_t lowest, int64_t highest, const std::string& what) {
    // Captured by copy, because the validator outlives this call and the string behind what.
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            int64_t number = 0;
            if (ReadWhole(text, number) && number >= lowest && number <= highest) return {};
            return "must be " + what + ", not " + Quoted(text);
        },
        what);
}

CLI::Validator Seed() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            uint64_t number = 0;
            if (ReadWhole(text, number)) return {};
            return "must be a whole number from 0 to 18446744073709551615, not " + Quoted(text);
        },
        "SEED");
}

CLI::Validator SceneName() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // This runs during parsing, before main prepares the game, so the content is
            // registered here first for Find to look through.
            content::GameSetup::RegisterContent();
            if (engine::SceneRegistry::Find(text)) return {};
            return "there is no scene " + Quoted(text);
        },
        "SCENE");
}

CLI::Validator AssetsFolder() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            namespace fs = std::filesystem;
            std::error_code error;
            if (!fs::is_directory(text, error)) return Quoted(text) + " is not a folder";
            // The game plays every level file in turn, so each must be there.
            for (int level = Core::PlayerManager::FirstLevelIndex; level <= Core::PlayerManager::LastLevelIndex; ++level) {
                const std::string file = std::string(Cards::LevelManager::LevelSavePath) + Cards::LevelManager::LevelName +
                                         std::to_string(level) + ".json";
                if (!fs::is_regular_file(fs::path(text) / file, error))
                    return Quoted(text) + " holds no level files (" + file + " is missing)";
            }
            return {};
        },
        "DIR");
}

CLI::Validator DataFolder() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            namespace fs = std::filesystem;
            if (text.empty()) return "must name a folder";
            std::error_code error;
            if (fs::exists(text, error) && !fs::is_directory(text, error))
                return Quoted(text) + " is a file, not a folder";
            fs::create_directories(text, error);
            // Tested through error, since create_directories also answers false for a folder that
            // is already there.
            if (error) return "cannot make the folder " + Quoted(text) + ": " + error.message();
            // Only a file really written tells that the folder takes one.
            std::string probe = (fs::path(text) / ".write-test-XXXXXX").string();
            // mkstemp writes the real name over the Xs, and unlink needs that name afterwards.
            int fd = ::mkstemp(probe.data());
            if (fd < 0) return "cannot write into " + Quoted(text) + ": " + std::strerror(errno);
            ::close(fd);
            ::unlink(probe.c_str());
            return {};
        },
        "DIR");
}

int Refuse(const CLI::App& cli, const CLI::ParseError& fault) {
    // CLI11 throws help and version too, with exit code 0; the other faults become
    // RefusedExitCode, whatever code CLI11 gives them.
    if (fault.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return cli.exit(fault);
    std::fprintf(stderr, "%s\n", fault.what());
    return RefusedExitCode;
}

}  // namespace CommandLineChecks
