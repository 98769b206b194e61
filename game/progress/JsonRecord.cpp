#include "game/progress/JsonRecord.h"

#include <cstdint>
#include <limits>

namespace Core::SavingSystems {

JsonRecord::JsonRecord(const nlohmann::ordered_json& value, std::string where) : _value(&value), _where(std::move(where)) {
    if (!value.is_object()) throw Error(_where + " is not a record");
}

int JsonRecord::Int(const char* member, int fallback) const {
    auto it = _value->find(member);
    if (it == _value->end()) return fallback;
    const std::string name = _where + "." + member;
    if (!it->is_number_integer()) throw Error(name + " is not a whole number");
    if (it->is_number_unsigned()) {
        if (it->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
            throw Error(name + " is too large");
        return it->get<int>();
    }
    int64_t number = it->get<int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw Error(name + " is out of the range of a whole number");
    return static_cast<int>(number);
}

bool JsonRecord::Bool(const char* member, bool fallback) const {
    auto it = _value->find(member);
    if (it == _value->end()) return fallback;
    if (!it->is_boolean()) throw Error(_where + "." + member + " is not true or false");
    return it->get<bool>();
}

std::vector<JsonRecord> JsonRecord::Records(const char* member) const {
    std::vector<JsonRecord> records;
    auto it = _value->find(member);
    if (it == _value->end()) return records;
    const std::string name = _where + "." + member;
    if (!it->is_array()) throw Error(name + " is not a list");
    for (size_t i = 0; i < it->size(); ++i) records.emplace_back((*it)[i], name + "[" + std::to_string(i) + "]");
    return records;
}

}  // namespace Core::SavingSystems
