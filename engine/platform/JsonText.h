#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Parses the JSON of a file the game reads (a save, a level), however it was damaged: a text
// nested deeper than any of our files is refused before it is built.
class JsonText {
public:
    // Our deepest file nests five levels; this leaves plenty of room.
    static constexpr int MaxDepth = 32;

    // The value, or nothing with the reason in `why`.
    static std::optional<nlohmann::ordered_json> Parse(const std::string& text, std::string& why);
};

}  // namespace engine
