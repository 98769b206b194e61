/*
 * Appends reports on the caller's thread and lets a helper thread swap in a fresh file. Append
 * first takes over a finished rotation, then opens the file if needed, writes, and starts the next
 * rotation once the size limit is reached. The helper hands over its descriptor through one
 * atomic; the other state has no lock, so an instance must be used from one thread at a time.
 */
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

namespace {

// Readable as well as writable, because Open looks at the last byte.
int OpenForAppending(const std::string& path) { return ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644); }

// Renaming over the old file would make the file system write the full one out at once; moved
// aside first, the rotation costs two renames, a new file and the old one's removal.
int Rotate(const std::string& path, const std::string& rotated) {
    const std::string dropped = rotated + ".old";
    const bool hadOld = std::rename(rotated.c_str(), dropped.c_str()) == 0;
    if (std::rename(path.c_str(), rotated.c_str()) != 0) {
        // Puts the older reports back where Read looks for them.
        if (hadOld) std::rename(dropped.c_str(), rotated.c_str());
        return -1;
    }
    const int file = OpenForAppending(path);
    if (hadOld) std::remove(dropped.c_str());
    return file;
}

}  // namespace

AnalyticsLog::AnalyticsLog(std::string path, std::int64_t maxBytes) : _path(std::move(path)), _maxBytes(maxBytes) {}

AnalyticsLog::~AnalyticsLog() {
    FinishRotation();
    Close();
}

bool AnalyticsLog::Open() {
    if (_file >= 0) return true;
    _file = OpenForAppending(_path);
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

void AnalyticsLog::StartRotation() {
    _rotating = true;
    // Reset before the thread starts, or the result of the last rotation would pass for the new
    // one.
    _rotatedFile.store(RotationPending);
    _rotation = std::thread([this, path = _path, rotated = RotatedPath(_path)] {
        const int file = Rotate(path, rotated);
        // Rotate's -1 equals RotationPending, so a failure is stored as -2 to end the wait.
        _rotatedFile.store(file >= 0 ? file : RotationFailed);
    });
}

bool AnalyticsLog::TakeRotatedFile(bool wait) {
    if (!_rotating) return true;
    if (!wait && _rotatedFile.load() == RotationPending) return false;
    // The thread must be joined before StartRotation may assign a new one.
    _rotation.join();
    _rotating = false;
    const int file = _rotatedFile.load();
    if (file == RotationFailed) {
        // The full file goes on growing; better a big file than lost reports.
        _rotationFailed = true;
        engine::Log::Error("The analytics report file " + _path + " cannot be rotated; it grows past " +
                           std::to_string(_maxBytes) + " bytes");
        return true;
    }
    // Until here the old descriptor followed the renamed file and took the reports sent meanwhile.
    Close();
    _file = file;
    _size = 0;
    _tornTail = false;
    return true;
}

void AnalyticsLog::FinishRotation() { TakeRotatedFile(true); }

void AnalyticsLog::Drop(const std::string& why) {
    if (_dropLogged) return;
    _dropLogged = true;
    engine::Log::Error("Analytics reports to " + _path + " are dropped (" + why + "); the game goes on without them");
}

bool AnalyticsLog::Append(const std::string& line) {
    const bool settled = TakeRotatedFile(false);
    if (!Open()) {
        Drop(std::string("the report file cannot be opened: ") + std::strerror(errno));
        return false;
    }
    std::string out;
    out.reserve(line.size() + 2);
    if (_tornTail) out += '\n';
    out += line;
    out += '\n';
    const ssize_t written = ::write(_file, out.data(), out.size());
    // Kept before later calls can change errno; a short write sets none and is reported as a full
    // disk.
    const int error = written < 0 ? errno : ENOSPC;
    if (written > 0) _size += written;
    // While a rotation runs, settled is false and no second one may start. With a limit of 1000, a
    // line that takes the file from 990 to 1010 bytes still lands whole in the old file.
    if (settled && !_rotationFailed && _size >= _maxBytes) StartRotation();
    if (written == static_cast<ssize_t>(out.size())) {
        _tornTail = false;
        return true;
    }
    // Part of the line may be on the disk: the next report starts after a line break.
    if (written > 0) _tornTail = true;
    Drop(std::string("the report file cannot be written: ") + std::strerror(error));
    return false;
}

AnalyticsLog::Contents AnalyticsLog::Read(const std::string& path) {
    Contents contents;
    for (const std::string& file : {RotatedPath(path), path}) {
        std::ifstream in(file, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (line.empty()) continue;
            // With exceptions off, a broken line gives a discarded value, which is no object and
            // so counts as skipped.
            nlohmann::ordered_json report = nlohmann::ordered_json::parse(line, nullptr, false);
            if (report.is_object() && report.contains("event") && report["event"].is_string()) contents.Reports.push_back(std::move(report));
            else ++contents.SkippedLines;
        }
    }
    return contents;
}

}  // namespace Services
