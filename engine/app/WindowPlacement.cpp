/*
 * Reads a window's rectangle from a JSON file, writes it back, and picks the rectangle to open
 * with. Load turns a failed read or parse into nullopt, so Choose takes an optional and falls back
 * to the requested size on the first display in the list.
 */
#include "engine/app/WindowPlacement.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

namespace engine {

std::optional<WindowPlacement> WindowPlacement::Load(const std::string& path) {
    std::optional<std::string> text = AtomicFile::ReadWhole(path);
    if (!text) return std::nullopt;
    try {
        nlohmann::json j = nlohmann::json::parse(*text);
        WindowPlacement p;
        p.X = j.at("X").get<int>();
        p.Y = j.at("Y").get<int>();
        p.Width = j.at("Width").get<int>();
        p.Height = j.at("Height").get<int>();
        p.HasPosition = true;
        // Thrown inside the try, so a bad size ends like broken JSON or a missing key: one warning
        // and nullopt.
        if (p.Width < 1 || p.Height < 1) throw std::runtime_error("the size is not positive");
        return p;
    } catch (const std::exception& e) {
        Log::Warning("The remembered window in " + path + " is not used: " + e.what());
        return std::nullopt;
    }
}

bool WindowPlacement::Save(const std::string& path) const {
    nlohmann::json j{{"X", X}, {"Y", Y}, {"Width", Width}, {"Height", Height}};
    return AtomicFile::WriteAtomically(path, j.dump(2) + "\n");
}

bool WindowPlacement::FitsIn(const Area& area) const {
    // Edges may touch: in an area at 0 that is 1920 wide, a width of 540 fits at X 1380 but not at
    // 1381.
    return X >= area.X && Y >= area.Y && X + Width <= area.X + area.Width && Y + Height <= area.Y + area.Height;
}

WindowPlacement WindowPlacement::Choose(const std::optional<WindowPlacement>& remembered, glm::ivec2 size,
                                        const std::vector<Area>& displays) {
    if (remembered && remembered->HasPosition)
        for (const Area& area : displays)
            if (remembered->FitsIn(area)) return *remembered;
    WindowPlacement p;
    p.Width = std::max(size.x, 1);
    p.Height = std::max(size.y, 1);
    // With no display to centre on, the size stays unshrunk and HasPosition stays false.
    if (displays.empty()) return p;
    const Area& first = displays.front();
    // One factor for both sides keeps the shape. For 540 by 1170 on a 1680 by 1050 display it is
    // 1050/1170, about 0.897, and 0.853 with the margin: the window becomes 460 by 997, placed 610
    // and 26 from the display's corner.
    float shrink = std::min({1.0f, static_cast<float>(first.Width) / static_cast<float>(p.Width),
                             static_cast<float>(first.Height) / static_cast<float>(p.Height)});
    if (shrink < 1.0f) {
        shrink *= 0.95f;  // leave a margin for the window's frame
        p.Width = std::max(1, static_cast<int>(static_cast<float>(p.Width) * shrink));
        p.Height = std::max(1, static_cast<int>(static_cast<float>(p.Height) * shrink));
    }
    p.X = first.X + (first.Width - p.Width) / 2;
    p.Y = first.Y + (first.Height - p.Height) / 2;
    p.HasPosition = true;
    return p;
}

}  // namespace engine
