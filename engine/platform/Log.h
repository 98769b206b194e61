#pragma once
#include <functional>
#include <string>

namespace engine {

// Diagnostic log: plain text lines on standard error and, once opened, in a log file.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, const std::string&)>;

    static void Info(const std::string& line) { Write(Level::Info, line); }
    static void Warning(const std::string& line) { Write(Level::Warning, line); }
    static void Error(const std::string& line) { Write(Level::Error, line); }
    static void Write(Level level, const std::string& line);

    // Also appends every line to this file (the previous run's file is replaced).
    static void OpenFile(const std::string& path);
    static void CloseFile();
    static void SetEcho(bool toStandardError);

    // Extra receivers of every line, for example a test that checks what was logged.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

}  // namespace engine
