/*
 * Sends each line, with a prefix for its level, to standard error, the open file and the
 * registered sinks, in that order. All of them live in one shared state without locking.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <map>

namespace engine {

namespace {
struct LogState {
    FILE* File = nullptr;
    bool Echo = true;
    int NextSink = 1;
    std::map<int, Log::Sink> Sinks;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* Prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Warning: return "warning: ";
        case Log::Level::Error: return "error: ";
        default: return "";
    }
}
}  // namespace

void Log::Write(Level level, const std::string& line) {
    auto& s = State();
    if (s.Echo) std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
    if (s.File) {
        std::fprintf(s.File, "%s%s\n", Prefix(level), line.c_str());
        // Flushed line by line, so the file holds everything logged up to a crash.
        std::fflush(s.File);
    }
    auto sinks = s.Sinks;  // a sink may remove itself
    for (auto& [id, sink] : sinks) sink(level, line);
}

void Log::OpenFile(const std::string& path) {
    CloseFile();
    // If the file cannot be opened, File stays null and Write skips it.
    State().File = std::fopen(path.c_str(), "w");
}

void Log::CloseFile() {
    auto& s = State();
    if (s.File) std::fclose(s.File);
    s.File = nullptr;
}

void Log::SetEcho(bool toStandardError) { State().Echo = toStandardError; }

int Log::AddSink(Sink sink) {
    auto& s = State();
    // Numbers start at 1 and are not reused after RemoveSink, so an old id cannot remove a newer
    // sink.
    int id = s.NextSink++;
    s.Sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) { State().Sinks.erase(id); }

}  // namespace engine
