/*
 * A write goes to a hidden temporary file in the target's folder, which is flushed, closed and
 * only then renamed over the target, so a reader finds either the old text or the whole new one. A
 * read opens first and checks kind and size through the descriptor, so the file checked is the
 * file read; it answers with a status, which lets ReadWhole stay quiet about a missing file.
 * WriteAtomically, IsTemporaryName and RemoveStaleTemporaries must agree on the temporary name's
 * layout.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// A temporary file is "." + target name + TemporaryMarker + six characters from mkstemp.
constexpr const char* TemporaryMarker = ".partial-";
constexpr size_t TemporaryTailLength = 6;

// Reads errno, so call it right after the failed call, before close, unlink or anything else that
// may change errno.
std::string Reason() { return std::strerror(errno); }

// write may take fewer bytes than asked, so the loop advances by what was taken; an interrupted
// call took nothing and is repeated. On false, part of the text may already be in the file.
bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// Makes the rename itself survive a power cut.
bool SyncDirectory(const std::string& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISFIFO(mode)) return "it is a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
    if (S_ISSOCK(mode)) return "it is a socket";
    return "it is not a regular file";
}

AtomicFile::Contents Failed(AtomicFile::ReadStatus status, std::string reason) {
    AtomicFile::Contents contents;
    contents.Status = status;
    contents.Reason = std::move(reason);
    return contents;
}

AtomicFile::Contents ReadOpened(int fd, size_t maxSize) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Failed(AtomicFile::ReadStatus::Unreadable, Reason());
    if (!S_ISREG(info.st_mode)) return Failed(AtomicFile::ReadStatus::Unreadable, KindOf(info.st_mode));
    auto tooLarge = [&] {
        return Failed(AtomicFile::ReadStatus::TooLarge, "it is larger than " + std::to_string(maxSize) + " bytes");
    };
    if (static_cast<uint64_t>(info.st_size) > maxSize) return tooLarge();

    AtomicFile::Contents contents;
    contents.Status = AtomicFile::ReadStatus::Read;
    contents.Text.reserve(static_cast<size_t>(info.st_size));
    char buffer[1 << 14];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return Failed(AtomicFile::ReadStatus::Unreadable, Reason());
        }
        if (got == 0) break;
        contents.Text.append(buffer, static_cast<size_t>(got));
        // The file may grow while it is read.
        if (contents.Text.size() > maxSize) return tooLarge();
    }
    return contents;
}

}  // namespace

bool AtomicFile::WriteAtomically(const std::string& path, const std::string& text) {
    namespace fs = std::filesystem;
    fs::path target(path);
    fs::path directory = target.parent_path();
    if (directory.empty()) directory = ".";
    // For saves/a.json this gives saves/.a.json.partial-XXXXXX. Staying in the target's folder
    // keeps both names on one file system, which rename needs.
    std::string pattern =
        (directory / ("." + target.filename().string() + TemporaryMarker + std::string(TemporaryTailLength, 'X')))
            .string();
    // mkstemp writes the chosen name over the X characters, so it needs a writable buffer that
    // ends in a null.
    std::vector<char> tempName(pattern.begin(), pattern.end());
    tempName.push_back('\0');

    int fd = ::mkstemp(tempName.data());
    if (fd < 0) {
        Log::Error("Could not write " + path + ": " + Reason());
        return false;
    }
    const std::string temp(tempName.data());
    // Takes the reason before close and unlink can change errno. fd is -1 once the file has been
    // closed, so a late failure does not close it twice.
    auto fail = [&](const std::string& step) {
        std::string reason = Reason();
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        Log::Error("Could not write " + path + " (" + step + "): " + reason);
        return false;
    };
    // mkstemp makes the file accessible to its owner alone, and the rename would carry that over
    // to the target.
    if (::fchmod(fd, 0644) != 0) return fail("permissions");
    if (!WriteAll(fd, text)) return fail("write");
    // The data must be on disk before the rename; otherwise a power cut could leave the target's
    // name on an incomplete file.
    if (::fsync(fd) != 0) return fail("flush");
    int closing = fd;
    fd = -1;
    if (::close(closing) != 0) return fail("close");
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename");
    // The new file is already in place here, so a failed folder flush is only a warning and the
    // write still counts as done.
    if (!SyncDirectory(directory.string()))
        Log::Warning("Wrote " + path + " but could not flush its folder: " + Reason());
    return true;
}

AtomicFile::Contents AtomicFile::Read(const std::string& path, size_t maxSize) {
    // Non-blocking, so a pipe in the file's place cannot stall the start.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return Failed(ReadStatus::Missing, "");
        return Failed(ReadStatus::Unreadable, errno == EISDIR ? "it is a folder" : Reason());
    }
    Contents contents = ReadOpened(fd, maxSize);
    ::close(fd);
    return contents;
}

std::optional<std::string> AtomicFile::ReadWhole(const std::string& path) {
    Contents contents = Read(path);
    if (contents.Status == ReadStatus::Read) return std::move(contents.Text);
    if (contents.Status != ReadStatus::Missing) Log::Error("Could not read " + path + ": " + contents.Reason);
    return std::nullopt;
}

bool AtomicFile::MoveAside(const std::string& path, const std::string& newPath) {
    // A hard link never replaces what is there, unlike a rename.
    if (::link(path.c_str(), newPath.c_str()) != 0) {
        Log::Error("Could not move " + path + " to " + newPath + ": " + Reason());
        return false;
    }
    // Until this succeeds the file has both names; if it fails, the new one is taken away again so
    // that the file stays where it was.
    if (::unlink(path.c_str()) != 0) {
        Log::Error("Could not move " + path + " to " + newPath + ": " + Reason());
        ::unlink(newPath.c_str());
        return false;
    }
    return true;
}

bool AtomicFile::IsTemporaryName(const std::string& fileName) {
    const size_t markerLength = std::strlen(TemporaryMarker);
    // The shortest match has 17 characters: the dot, one of target name, nine of marker and six of
    // tail. In .a.partial-Ab12Cd the tail starts at 11 and the marker at 2.
    if (fileName.size() < 2 + markerLength + TemporaryTailLength || fileName.front() != '.') return false;
    const size_t tail = fileName.size() - TemporaryTailLength;
    if (fileName.compare(tail - markerLength, markerLength, TemporaryMarker) != 0) return false;
    for (size_t i = tail; i < fileName.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(fileName[i]))) return false;
    return true;
}

int AtomicFile::RemoveStaleTemporaries(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    int removed = 0;
    // increment resets error, so an entry that cannot be checked or removed is passed over; only a
    // failure to open or advance ends the loop.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!IsTemporaryName(it->path().filename().string()) || !it->is_regular_file(error)) continue;
        if (fs::remove(it->path(), error)) ++removed;
    }
    if (removed > 0)
        Log::Info("Removed " + std::to_string(removed) + " unfinished save file" + (removed == 1 ? "" : "s") + " from " +
                  folder);
    return removed;
}

}  // namespace engine
