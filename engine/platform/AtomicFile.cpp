#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

namespace {

std::string Reason() { return std::strerror(errno); }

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

}  // namespace

bool AtomicFile::WriteAtomically(const std::string& path, const std::string& text) {
    namespace fs = std::filesystem;
    fs::path target(path);
    fs::path directory = target.parent_path();
    if (directory.empty()) directory = ".";
    std::string pattern = (directory / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> tempName(pattern.begin(), pattern.end());
    tempName.push_back('\0');

    int fd = ::mkstemp(tempName.data());
    if (fd < 0) {
        Log::Error("Could not write " + path + ": " + Reason());
        return false;
    }
    const std::string temp(tempName.data());
    auto fail = [&](const std::string& step) {
        std::string reason = Reason();
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        Log::Error("Could not write " + path + " (" + step + "): " + reason);
        return false;
    };
    if (::fchmod(fd, 0644) != 0) return fail("permissions");
    if (!WriteAll(fd, text)) return fail("write");
    if (::fsync(fd) != 0) return fail("flush");
    int closing = fd;
    fd = -1;
    if (::close(closing) != 0) return fail("close");
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename");
    if (!SyncDirectory(directory.string()))
        Log::Warning("Wrote " + path + " but could not flush its folder: " + Reason());
    return true;
}

std::optional<std::string> AtomicFile::ReadWhole(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    if (std::filesystem::is_directory(path, error)) {
        Log::Error("Could not read " + path + ": it is a folder");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Could not read " + path + ": " + Reason());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Log::Error("Could not read " + path + ": " + Reason());
        return std::nullopt;
    }
    return text.str();
}

bool AtomicFile::MoveAside(const std::string& path, const std::string& newPath) {
    if (std::rename(path.c_str(), newPath.c_str()) != 0) {
        Log::Error("Could not move " + path + " to " + newPath + ": " + Reason());
        return false;
    }
    return true;
}

}  // namespace engine
