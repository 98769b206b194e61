#pragma once
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Core::SavingSystems {

// One record of a save file as it is read back. Missing members take the caller's value and
// unknown ones are ignored, but a member of the wrong kind means the file cannot be trusted.
// A record that names its file logs each member it misses, with the value used, and on request
// each member nobody asked for (most likely a misspelling).
class JsonRecord {
public:
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Throws Error unless the value is a JSON object; where names it in messages, file (if
    // any) in log lines.
    JsonRecord(const nlohmann::ordered_json& value, std::string where, std::string file = {});

    // The member as a 32-bit int, or fallback when it is missing.
    int Int(const char* member, int fallback) const;
    // The member as true or false, or fallback when it is missing.
    bool Bool(const char* member, bool fallback) const;
    // The member's entries, each a record; none when it is missing.
    std::vector<JsonRecord> Records(const char* member) const;
    // A member that is known but not read.
    void Ignore(const char* member) const { _asked.insert(member); }
    // Logs every member that no read so far has asked for (with a file only).
    void ReportUnknownMembers() const;

private:
    // Whether the member is there; logs its absence (with a file) as using `used`.
    bool Has(const char* member, const std::string& used) const;

    const nlohmann::ordered_json* _value;
    std::string _where;
    std::string _file;
    mutable std::set<std::string> _asked;
};

}  // namespace Core::SavingSystems
