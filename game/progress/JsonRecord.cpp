/*
 * Reads typed members out of one JSON object: a missing member yields the fallback, a member of
 * the wrong kind throws Error. The typed readers go through Has, which notes the name asked for,
 * and ReportUnknownMembers compares the object against those notes, so it belongs after the last
 * read. An empty file name silences the warnings but not the errors.
 */
#include "game/progress/JsonRecord.h"

#include <cstdint>
#include <limits>

#include "engine/platform/Log.h"

namespace Core::SavingSystems {

// Only a pointer to the value is kept, so the JSON document must outlive this record and the ones
// made from it by Records.
JsonRecord::JsonRecord(const nlohmann::ordered_json& value, std::string where, std::string file)
    : _value(&value), _where(std::move(where)), _file(std::move(file)) {
    if (!value.is_object()) throw Error(_where + " is not a record");
}

bool JsonRecord::Has(const char* member, const std::string& used) const {
    // Noted before the lookup, so even a missing member counts as asked for.
    _asked.insert(member);
    if (_value->contains(member)) return true;
    if (!_file.empty()) engine::Log::Warning(_file + ": " + _where + "." + member + " is missing; using " + used);
    return false;
}

void JsonRecord::ReportUnknownMembers() const {
    if (_file.empty()) return;
    for (const auto& [member, value] : _value->items())
        if (!_asked.contains(member))
            engine::Log::Warning(_file + ": " + _where + " has no member \"" + member + "\" of its own; it is ignored");
}

int JsonRecord::Int(const char* member, int fallback) const {
    if (!Has(member, std::to_string(fallback))) return fallback;
    auto it = _value->find(member);
    const std::string name = _where + "." + member;
    // A value written as 3.0 is stored as a floating-point number and is refused here.
    if (!it->is_number_integer()) throw Error(name + " is not a whole number");
    // Unsigned values are compared as uint64_t first, because a very large one would not fit
    // int64_t. For example, 3000000000 is above 2147483647 and throws.
    if (it->is_number_unsigned()) {
        if (it->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
            throw Error(name + " is too large");
        return it->get<int>();
    }
    // Signed values are read at full width before the range check, so -3000000000 is refused
    // rather than cut down to some other int.
    int64_t number = it->get<int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw Error(name + " is out of the range of a whole number");
    return static_cast<int>(number);
}

bool JsonRecord::Bool(const char* member, bool fallback) const {
    if (!Has(member, fallback ? "true" : "false")) return fallback;
    auto it = _value->find(member);
    if (!it->is_boolean()) throw Error(_where + "." + member + " is not true or false");
    return it->get<bool>();
}

std::vector<JsonRecord> JsonRecord::Records(const char* member) const {
    std::vector<JsonRecord> records;
    if (!Has(member, "none")) return records;
    auto it = _value->find(member);
    const std::string name = _where + "." + member;
    if (!it->is_array()) throw Error(name + " is not a list");
    // Each element gets its own path, such as "room.Items[2]", for use in messages. An element
    // that is not an object throws from the constructor, which abandons the whole list.
    for (size_t i = 0; i < it->size(); ++i) records.emplace_back((*it)[i], name + "[" + std::to_string(i) + "]", _file);
    return records;
}

}  // namespace Core::SavingSystems
