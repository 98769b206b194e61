#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// The files in the data folder that keep what the player has done (progress, settings, the
// service layer's groups ...), each one JSON record. Reading tells four cases apart:
// - no file yet: nothing, silently (a first run);
// - a good record: the record;
// - a damaged file (too large, not JSON, nested absurdly deep, or a record its owner rejects
//   through SetAsideDamaged): kept aside as "<name>.damaged-<UTC time>" and nothing is answered,
//   so the owner starts afresh;
// - a file that cannot be read (no permission, an I/O error, a folder or pipe in its place):
//   logged and left alone, nothing is answered, and no write in this run goes over it.
class SaveFile {
public:
    static constexpr const char* DamagedMarker = ".damaged-";

    // The file's record; nothing in every case but a good one (see above).
    static std::optional<nlohmann::ordered_json> ReadRecord(const std::string& path);
    // Replaces the file with the record, indented, atomically; a record this run wrote last
    // to a file still as it was left is not written again. False (logged) when it could not
    // be written or when the file could not be read in this run.
    static bool WriteRecord(const std::string& path, const nlohmann::ordered_json& record, int indent);
    // Moves a damaged file aside, never over an older damaged copy, with a log line naming the
    // fault; answers the new path. When it cannot be moved, no write goes over it in this run.
    static std::string SetAsideDamaged(const std::string& path, const std::string& fault);

    // In words for the player: why some progress cannot be saved in this run, or nothing.
    static std::optional<std::string> Trouble();
    // Forgets the files that could not be read, as a new run would (tests).
    static void ForgetTroubles();
};

}  // namespace engine
