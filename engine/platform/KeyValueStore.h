#pragma once
#include <map>
#include <string>

namespace engine {

// Persistent integers by key, kept in a small file in the data directory. Every write is
// saved at once; an unreadable file is reported in the log and treated as empty.
class KeyValueStore {
public:
    // The store's file in the data directory, used until Open names another one.
    static constexpr const char* FileName = "settings.json";

    // Reads the store from this file (a missing file is an empty store).
    static void Open(const std::string& path);
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetInt(const std::string& key, int value);
    static void Save();
    // Forgets every key and the file; the next use opens the file in the data directory again (tests).
    static void Clear();
};

}  // namespace engine
