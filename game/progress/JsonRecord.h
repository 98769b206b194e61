#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Core::SavingSystems {

// One record of a save file as it is read back. Missing members take the caller's value and
// unknown ones are ignored, but a member of the wrong kind means the file cannot be trusted.
class JsonRecord {
public:
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Throws Error unless the value is a JSON object; where names it in messages.
    JsonRecord(const nlohmann::ordered_json& value, std::string where);

    // The member as a 32-bit int, or fallback when it is missing.
    int Int(const char* member, int fallback) const;
    // The member as true or false, or fallback when it is missing.
    bool Bool(const char* member, bool fallback) const;
    // The member's entries, each a record; none when it is missing.
    std::vector<JsonRecord> Records(const char* member) const;

private:
    const nlohmann::ordered_json* _value;
    std::string _where;
};

}  // namespace Core::SavingSystems
