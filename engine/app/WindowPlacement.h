#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Where the window sits on the desktop and how large it is, in desktop points; remembered in a
// small file so the next run opens where the player left it.
struct WindowPlacement {
    struct Area {
        int X = 0, Y = 0, Width = 0, Height = 0;
    };

    int X = 0;
    int Y = 0;
    int Width = 540;
    int Height = 1170;
    bool HasPosition = false;  // false: centre it on the first display

    // Nothing for a missing file; nothing and a log line for a file that makes no sense.
    static std::optional<WindowPlacement> Load(const std::string& path);
    bool Save(const std::string& path) const;

    bool FitsIn(const Area& area) const;
    // The remembered placement where it still lies wholly on one of the displays; otherwise
    // the given size (shrunk to fit the first display, keeping its shape), centred.
    static WindowPlacement Choose(const std::optional<WindowPlacement>& remembered, glm::ivec2 size,
                                  const std::vector<Area>& displays);
};

}  // namespace engine
