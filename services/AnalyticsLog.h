#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace Services {

// The file of analytics reports, one JSON line each. Every line goes out in one append, so a
// crash can only tear the last one; a torn tail found when the file is opened is closed off with
// a line break, so the next report starts a line of its own and the torn rest stays unreadable
// rather than swallowing it. Nothing is flushed to the disk, so an append costs one system call.
//
// Once the file has reached MaxBytes it is rotated: it becomes RotatedPath (the older one there is
// dropped) and a new file is begun. Renaming, creating and removing files can take a good part
// of a millisecond, so a rotation runs beside the game; the few reports sent meanwhile still go
// to the full file, and the next report after it is done goes to the new one.
class AnalyticsLog {
public:
    static constexpr std::int64_t MaxBytes = 1024 * 1024;

    explicit AnalyticsLog(std::string path, std::int64_t maxBytes = MaxBytes);
    // Waits for a rotation under way.
    ~AnalyticsLog();
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    // Appends the line (given without its line break). False when it was dropped: the file
    // cannot be opened or written (a locked folder, a full disk). Only the first drop is logged.
    bool Append(const std::string& line);
    // Waits for a rotation under way and moves on to the new file.
    void FinishRotation();

    // What a report file holds: the rotated file's reports, then the current file's. A line that
    // is not a whole report (a torn tail, damage) is skipped and counted.
    struct Contents {
        std::vector<nlohmann::ordered_json> Reports;
        int SkippedLines = 0;
    };
    static Contents Read(const std::string& path);

    const std::string& Path() const { return _path; }
    // Where the previous file goes when this one is full.
    static std::string RotatedPath(const std::string& path) { return path + ".1"; }

private:
    static constexpr int RotationPending = -1;
    static constexpr int RotationFailed = -2;

    bool Open();
    void Close();
    void StartRotation();
    // Moves on to the rotation's new file once it is there; true when no rotation is under way.
    bool TakeRotatedFile(bool wait);
    void Drop(const std::string& why);

    std::string _path;
    std::int64_t _maxBytes;
    int _file = -1;
    std::int64_t _size = 0;
    bool _tornTail = false;
    bool _dropLogged = false;
    bool _rotationFailed = false;
    std::thread _rotation;
    std::atomic<int> _rotatedFile{RotationPending};  // the new file's descriptor, set by the rotation
    bool _rotating = false;
};

}  // namespace Services
