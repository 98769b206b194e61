#pragma once
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace content {

// A program the editor runs beside itself (a judged play, a tried level) without waiting for
// it: its output is collected line by line whenever the editor looks, frame by frame.
class ChildProcess {
public:
    // Starts the program with its arguments; Running() is false when it could not start.
    explicit ChildProcess(const std::vector<std::string>& command);
    // A child still running when its owner goes is stopped.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Reads what the child has written so far; answers whether it is still running.
    bool Poll();
    bool Running() const { return _pid > 0; }
    // Whole lines written so far (the last one once the child has ended).
    const std::vector<std::string>& Lines() const { return _lines; }
    // The exit status once it has ended; nothing while it runs or when it was killed.
    std::optional<int> ExitCode() const { return _exitCode; }

private:
    void Read();

    pid_t _pid = -1;
    int _output = -1;
    std::string _partial;
    std::vector<std::string> _lines;
    std::optional<int> _exitCode;
};

}  // namespace content
