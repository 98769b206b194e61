#include "engine/platform/JsonText.h"

namespace engine {

std::optional<nlohmann::ordered_json> JsonText::Parse(const std::string& text, std::string& why) {
    using Json = nlohmann::ordered_json;
    bool tooDeep = false;
    // The depth handed over with an opening bracket is that of the value holding it; refusing
    // to keep deeper values means none of them is ever built.
    auto limit = [&](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= MaxDepth)
            tooDeep = true;
        return !tooDeep;
    };
    Json value = Json::parse(text, limit, false);
    if (tooDeep) {
        why = "it nests deeper than " + std::to_string(MaxDepth) + " levels";
        return std::nullopt;
    }
    if (value.is_discarded()) {
        why = "it is not JSON";
        return std::nullopt;
    }
    return value;
}

}  // namespace engine
