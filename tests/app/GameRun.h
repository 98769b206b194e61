#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>

// A command run to its end through the shell, its output and error output together.
struct GameRun {
    int ExitCode = -1;
    std::string Output;

    static GameRun Of(const std::string& command) {
        GameRun run;
        FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
        if (!pipe) return run;
        char buffer[512];
        while (size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) run.Output.append(buffer, got);
        const int status = ::pclose(pipe);
        run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }
};

// The game's environment in tests: no window and no sound device.
inline const std::string HeadlessEnvironment = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ";
