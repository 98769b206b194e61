/*
 * Reads and writes JSON records while two static tables, kept by path for the run, guard what is
 * on disk. ReadRecord has a damaged file set aside and bars an unreadable one. WriteRecord asks
 * the barred table first, then compares the new text with the last one written, and only then
 * writes. Paths are compared as plain strings, so a file has to be named the same way when it is
 * read and when it is written. The tables have no lock, so calls from several threads must not
 * overlap.
 */
#include "engine/platform/SaveFile.h"

#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/JsonText.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Files that must not be written over in this run, with what is wrong with each, by path.
std::map<std::string, std::string>& Barred() {
    static std::map<std::string, std::string> barred;
    return barred;
}

// emplace leaves an existing entry alone, so the first trouble found for a path is the one
// reported until ForgetTroubles.
void Bar(const std::string& path, const std::string& trouble) { Barred().emplace(path, trouble); }

// A file as this run last wrote it: its text, and the file that was left on disk.
struct Written {
    std::string Text;
    struct stat File {};
};

std::map<std::string, Written>& LastWritten() {
    static std::map<std::string, Written> written;
    return written;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    // A replaced file shows in its inode, an edited one in its size or its modification time down
    // to the nanosecond.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Whether the file still holds exactly this text as this run wrote it, untouched since.
bool StillWritten(const std::string& path, const std::string& text) {
    // The text is compared before the disk is asked, so a changed record costs no stat here. A
    // file deleted since the last write fails the stat and is written again.
    auto last = LastWritten().find(path);
    struct stat now {};
    return last != LastWritten().end() && last->second.Text == text && ::stat(path.c_str(), &now) == 0 &&
           SameFile(now, last->second.File);
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

std::optional<nlohmann::ordered_json> SaveFile::ReadRecord(const std::string& path) {
    AtomicFile::Contents contents = AtomicFile::Read(path);
    switch (contents.Status) {
        case AtomicFile::ReadStatus::Missing: return std::nullopt;
        case AtomicFile::ReadStatus::Unreadable:
            Log::Error("The save file " + path + " cannot be read (" + contents.Reason +
                       "); playing on without it, and it is not written over in this run");
            Bar(path, "cannot be read (" + contents.Reason + ")");
            return std::nullopt;
        case AtomicFile::ReadStatus::TooLarge: SetAsideDamaged(path, contents.Reason); return std::nullopt;
        case AtomicFile::ReadStatus::Read: break;
    }
    std::string why;
    auto record = JsonText::Parse(contents.Text, why);
    if (!record) SetAsideDamaged(path, why);
    return record;
}

bool SaveFile::WriteRecord(const std::string& path, const nlohmann::ordered_json& record, int indent) {
    if (auto barred = Barred().find(path); barred != Barred().end()) {
        Log::Warning("Not saving " + path + ": it " + barred->second);
        return false;
    }
    std::string text = record.dump(indent) + "\n";
    // Every write waits for the disk; a record saved again unchanged is already there.
    if (StillWritten(path, text)) return true;
    // The old entry goes before the write: if the write fails, the next save of the same text must
    // not be taken for one already done.
    LastWritten().erase(path);
    if (!AtomicFile::WriteAtomically(path, text)) return false;
    Written written{std::move(text)};
    // The stat has to follow the write, since it describes the file just put in place. If it
    // fails, nothing is remembered and the next save simply writes again.
    if (::stat(path.c_str(), &written.File) == 0) LastWritten().insert_or_assign(path, std::move(written));
    return true;
}

std::string SaveFile::SetAsideDamaged(const std::string& path, const std::string& fault) {
    const std::string stamped = path + DamagedMarker + UtcStamp();
    // The first copy gets the bare stamp, the next "-2", then "-3". symlink_status looks at a link
    // itself, so even a dangling link counts as a taken name.
    std::string aside = stamped;
    // Two damaged copies within one second get numbers.
    for (int copy = 2; std::filesystem::symlink_status(aside).type() != std::filesystem::file_type::not_found; ++copy)
        aside = stamped + "-" + std::to_string(copy);
    if (!AtomicFile::MoveAside(path, aside)) {
        Log::Error("The save file " + path + " is damaged (" + fault +
                   ") and could not be kept aside; it is not written over in this run");
        // The damaged file is still at its path, so barring it keeps the owner's next save from
        // replacing it.
        Bar(path, "is damaged and could not be kept aside");
        return path;
    }
    Log::Error("The save file " + path + " is damaged (" + fault + "); it is kept as " + aside +
               " and a new one is started");
    return aside;
}

std::optional<std::string> SaveFile::Trouble() {
    if (Barred().empty()) return std::nullopt;
    std::string line = "Progress cannot be saved this time:";
    bool first = true;
    for (const auto& [path, trouble] : Barred()) {
        // Only the file name goes into the player's line; the full path is in the log.
        line += (first ? " " : "; ") + FileName(path) + " " + trouble;
        first = false;
    }
    return line;
}

void SaveFile::ForgetTroubles() { Barred().clear(); }

}  // namespace engine
