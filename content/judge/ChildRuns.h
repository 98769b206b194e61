#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace content {

// Runs shell commands as child processes, as many at once as asked, and hands every line a child
// prints to the reader, one line at a time (never two readers at once). The level tools play
// each level in a game of its own this way, since a game owns its process's managers.
class ChildRuns {
public:
    using Reader = std::function<void(size_t command, const std::string& line)>;

    static void Run(const std::vector<std::string>& commands, int jobs, const Reader& read);
    // The path of the running program, to start copies of it.
    static std::string Self();
    // The text in single quotes for the shell.
    static std::string Quoted(const std::string& text);
};

}  // namespace content
