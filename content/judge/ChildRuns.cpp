/*
 * Spreads shell commands over worker threads: each worker claims the next index from a shared
 * counter, reads that child's output to its end, then claims another. Lines of different children
 * interleave, so the reader gets the command's index with each line, and Run returns once the
 * workers have joined.
 */
#include "content/judge/ChildRuns.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

namespace content {

void ChildRuns::Run(const std::vector<std::string>& commands, int jobs, const Reader& read) {
    std::mutex lock;
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < commands.size(); i = next++) {
            FILE* child = popen((commands[i] + " 2>/dev/null").c_str(), "r");
            if (!child) continue;
            char buffer[512];
            while (std::fgets(buffer, sizeof buffer, child)) {
                std::string line(buffer);
                while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
                std::lock_guard<std::mutex> guard(lock);
                read(i, line);
            }
            pclose(child);
        }
    };
    std::vector<std::thread> workers;
    for (int j = 0; j < std::max(1, jobs); ++j) workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();
}

std::string ChildRuns::Self() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

std::string ChildRuns::Quoted(const std::string& text) {
    std::string out = "'";
    // A quote in the text closes the string, adds an escaped quote and opens it again: it's
    // becomes 'it'\''s'.
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace content
