/*
 * Runs a program with its output sent into a pipe and gathers that output without blocking. The
 * constructor starts the child and keeps the read end; each Poll drains the pipe through Read,
 * cuts the bytes into lines and checks whether the child has ended. A _pid above zero means the
 * child has not been reaped yet, which the destructor relies on to stop it and collect it.
 */
#include "content/editor/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Log.h"

extern char** environ;

namespace content {

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
    if (command.empty()) return;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        engine::Log::Error("Cannot start " + command.front() + ": no pipe for its output");
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn does not search PATH, so the first part of the command must be a usable path to
    // the program.
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copy of the write end; while the parent kept this one, the pipe would
    // never report its end.
    close(pipeEnds[1]);
    if (failed != 0) {
        close(pipeEnds[0]);
        engine::Log::Error("Cannot start " + command.front());
        return;
    }
    _pid = pid;
    _output = pipeEnds[0];
    // Without this, Read would wait for output and hold up the frame.
    fcntl(_output, F_SETFL, fcntl(_output, F_GETFL) | O_NONBLOCK);
}

ChildProcess::~ChildProcess() {
    if (_pid > 0) {
        kill(_pid, SIGTERM);
        // Collecting the status keeps the ended child from staying behind as a zombie.
        waitpid(_pid, nullptr, 0);
    }
    if (_output >= 0) close(_output);
}

void ChildProcess::Read() {
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(_output, buffer, sizeof buffer);
        if (count <= 0) break;
        _partial.append(buffer, static_cast<size_t>(count));
    }
    // Whatever follows the last newline stays in _partial until its rest arrives.
    for (size_t end; (end = _partial.find('\n')) != std::string::npos;) {
        _lines.push_back(_partial.substr(0, end));
        _partial.erase(0, end + 1);
    }
}

bool ChildProcess::Poll() {
    if (_pid <= 0) return false;
    Read();
    int status = 0;
    if (waitpid(_pid, &status, WNOHANG) != _pid) return true;
    _pid = -1;
    // The child may have written between the first Read and its end, and those bytes are still in
    // the pipe.
    Read();
    if (!_partial.empty()) _lines.push_back(std::move(_partial));
    _partial.clear();
    // A child ended by a signal has no exit status, so _exitCode stays empty.
    if (WIFEXITED(status)) _exitCode = WEXITSTATUS(status);
    return false;
}

}  // namespace content
