#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Services {

// One analytics parameter value: an integer or a text.
using ParameterValue = std::variant<int, std::string>;

// Parameters of a report, in the order the game adds them.
using Parameters = std::vector<std::pair<std::string, ParameterValue>>;

}  // namespace Services
