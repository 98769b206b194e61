/*
 * Holds the settings in a sorted map in memory and loads them on first use, through Opened, unless
 * Open has named a file before. Lookups then read the map alone, while each SetInt writes the
 * whole map back through SaveFile.
 */
#include "engine/platform/KeyValueStore.h"

#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/platform/DataDirectory.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveFile.h"

namespace engine {

namespace {
struct StoreState {
    std::optional<std::string> Path;  // empty until opened
    std::map<std::string, int> Values;
};
StoreState& State() {
    static StoreState state;
    return state;
}

void Read(StoreState& s, const std::string& path) {
    // Set before reading, so a missing or damaged file still counts as opened: the store starts
    // empty and later saves go to this path.
    s.Path = path;
    s.Values.clear();
    std::optional<nlohmann::ordered_json> root = SaveFile::ReadRecord(path);
    if (!root) return;
    if (!root->is_object()) {
        SaveFile::SetAsideDamaged(path, "it is not a record of settings");
        return;
    }
    for (auto& [key, value] : root->items()) {
        if (value.is_number_integer() && value.get<long long>() >= std::numeric_limits<int>::min() &&
            value.get<long long>() <= std::numeric_limits<int>::max())
            s.Values[key] = value.get<int>();
        else
            Log::Warning("The settings file " + path + " has no whole number under \"" + key + "\"; it is ignored");
    }
}

StoreState& Opened() {
    StoreState& s = State();
    if (!s.Path) Read(s, DataDirectory::Path() + "/" + KeyValueStore::FileName);
    return s;
}
}  // namespace

void KeyValueStore::Open(const std::string& path) { Read(State(), path); }

bool KeyValueStore::HasKey(const std::string& key) { return Opened().Values.contains(key); }

int KeyValueStore::GetInt(const std::string& key, int fallback) {
    const auto& values = Opened().Values;
    auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    Opened().Values[key] = value;
    Save();
}

// The file is rebuilt from the map alone, so entries that Read ignored are not written back.
void KeyValueStore::Save() {
    StoreState& s = Opened();
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    for (auto& [key, value] : s.Values) root[key] = value;
    SaveFile::WriteRecord(*s.Path, root, 2);
}

// The file on disk is left as it is, so keys saved in the default file come back on the next use.
void KeyValueStore::Clear() {
    State().Values.clear();
    State().Path.reset();
}

}  // namespace engine
