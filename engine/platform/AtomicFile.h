#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// Whole-file reads and crash-safe writes for the game's files: a read never blocks on a pipe
// or grows without bound, and a write either replaces the file completely or leaves the
// previous one as it was.
class AtomicFile {
public:
    // No file the game writes or ships comes near this; anything larger is refused.
    static constexpr std::size_t MaxFileSize = 1 << 20;

    enum class ReadStatus {
        Read,
        Missing,
        TooLarge,    // a regular file above the size limit
        Unreadable,  // no permission, an I/O error, or not a regular file (folder, pipe, device)
    };
    struct Contents {
        ReadStatus Status = ReadStatus::Missing;
        std::string Text;    // when Read
        std::string Reason;  // why not, in a few words, when TooLarge or Unreadable
    };

    // Writes into a temporary file beside the target, flushes it to disk, renames it over the
    // target and flushes the folder. On failure the previous file is intact, no temporary file
    // is left, the reason is logged and the answer is false.
    static bool WriteAtomically(const std::string& path, const std::string& text);
    // Reads a regular file of at most maxSize bytes; logs nothing.
    static Contents Read(const std::string& path, std::size_t maxSize = MaxFileSize);
    // The file's contents; nothing when it is missing (silently) or cannot be read (logged).
    static std::optional<std::string> ReadWhole(const std::string& path);
    // Renames the file to newPath unless something is there already; false (logged) otherwise.
    static bool MoveAside(const std::string& path, const std::string& newPath);

    // Whether a file name is one of the temporary files a write makes beside its target.
    static bool IsTemporaryName(const std::string& fileName);
    // Removes the temporary files that a write cut short (the process killed) left in the
    // folder; answers how many went.
    static int RemoveStaleTemporaries(const std::string& folder);
};

}  // namespace engine
