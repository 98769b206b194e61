#pragma once

namespace engine {
class World;
}

namespace content {

// Keyboard play at the table, and the highlight it moves over the cards and places.
struct InGameKeys {
    static constexpr const char* KeyboardPlayName = "KeyboardPlay";
    static constexpr const char* HighlightName = "KeyHighlight";
    // The keys, as the settings panel and the read-me list them.
    static constexpr const char* KeyList =
        "Arrows, Tab: move the highlight\n"
        "Enter, Space: pick up, put down\n"
        "1-4: hand slot    X: discard    D: deck\n"
        "W: wild card    Esc: back    Ctrl+Q: quit";
};

void AddKeyboardPlay(engine::World& world);

}  // namespace content
