#pragma once
#include <map>
#include <string>

namespace engine {

// Persistent integers by key, kept in a small file in the data directory. Every write is
// saved at once; an unreadable file is reported in the log and treated as empty.
class KeyValueStore {
public:
    // Reads the store from this file (a missing file is an empty store).
    static void Open(const std::string& path);
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetInt(const std::string& key, int value);
    static void Save();
    // Forgets every key (tests).
    static void Clear();
};

}  // namespace engine
