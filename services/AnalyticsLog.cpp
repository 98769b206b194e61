#include "services/AnalyticsLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/platform/Log.h"

namespace Services {

AnalyticsLog::AnalyticsLog(std::string path, std::int64_t maxBytes) : _path(std::move(path)), _maxBytes(maxBytes) {}

AnalyticsLog::~AnalyticsLog() { Close(); }

bool AnalyticsLog::Open() {
    if (_file >= 0) return true;
    _file = ::open(_path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (_file < 0) return false;
    struct stat info {};
    _size = ::fstat(_file, &info) == 0 ? info.st_size : 0;
    char last = '\n';
    _tornTail = _size > 0 && ::pread(_file, &last, 1, _size - 1) == 1 && last != '\n';
    return true;
}

void AnalyticsLog::Close() {
    if (_file >= 0) ::close(_file);
    _file = -1;
}

bool AnalyticsLog::Rotate() {
    Close();
    if (std::rename(_path.c_str(), RotatedPath(_path).c_str()) != 0) return false;
    return Open();
}

void AnalyticsLog::Drop(const std::string& why) {
    if (_dropLogged) return;
    _dropLogged = true;
    engine::Log::Error("Analytics reports to " + _path + " are dropped (" + why + "); the game goes on without them");
}

bool AnalyticsLog::Append(const std::string& line) {
    if (!Open()) {
        Drop(std::string("the report file cannot be opened: ") + std::strerror(errno));
        return false;
    }
    const std::int64_t length = static_cast<std::int64_t>(line.size()) + 1;
    if (_size > 0 && _size + length > _maxBytes && !Rotate()) {
        Drop(std::string("the full report file cannot be rotated: ") + std::strerror(errno));
        return false;
    }
    std::string out;
    out.reserve(line.size() + 2);
    if (_tornTail) out += '\n';
    out += line;
    out += '\n';
    const ssize_t written = ::write(_file, out.data(), out.size());
    if (written == static_cast<ssize_t>(out.size())) {
        _size += written;
        _tornTail = false;
        return true;
    }
    const int error = written < 0 ? errno : ENOSPC;
    if (written > 0) {
        // Part of the line is on the disk: the next report starts after a line break.
        _size += written;
        _tornTail = true;
    }
    Drop(std::string("the report file cannot be written: ") + std::strerror(error));
    return false;
}

AnalyticsLog::Contents AnalyticsLog::Read(const std::string& path) {
    Contents contents;
    for (const std::string& file : {RotatedPath(path), path}) {
        std::ifstream in(file, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (line.empty()) continue;
            nlohmann::ordered_json report = nlohmann::ordered_json::parse(line, nullptr, false);
            if (report.is_object() && report.contains("event") && report["event"].is_string()) contents.Reports.push_back(std::move(report));
            else ++contents.SkippedLines;
        }
    }
    return contents;
}

}  // namespace Services
