#pragma once
#include <optional>
#include <string>

namespace engine {

// Where the running game's binary lies, so an installed game finds what was installed with it
// wherever it was installed to.
class BinaryFolder {
public:
    // The folder of the binary, without a trailing slash; nothing when the system cannot tell.
    static std::optional<std::string> Path();
    // The folder at this path relative to the binary's, when there is one.
    static std::optional<std::string> Find(const std::string& relative);
};

}  // namespace engine
