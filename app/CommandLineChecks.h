#pragma once
#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>

// The checks of the game's command line. Each refuses a value with words a player reads; a
// refused command line ends the run with exit code 2 before anything starts.
namespace CommandLineChecks {

inline constexpr int RefusedExitCode = 2;

// A whole number from lowest to highest; `what` says it for the player ("a positive number").
CLI::Validator WholeNumber(int64_t lowest, int64_t highest, const std::string& what);
// A seed: a whole number from 0 to the largest 64-bit one.
CLI::Validator Seed();
// The name of one of the game's scenes.
CLI::Validator SceneName();
// A folder that holds the level files.
CLI::Validator AssetsFolder();
// A folder the game can keep its files in (made when missing).
CLI::Validator DataFolder();

// Prints the fault as one line (help and version as asked) and answers the exit code.
int Refuse(const CLI::App& cli, const CLI::ParseError& fault);

}  // namespace CommandLineChecks
