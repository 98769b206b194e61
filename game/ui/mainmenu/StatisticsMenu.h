#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/mainmenu/SettingsMenu.h"

namespace engine {
class UIText;
}
namespace Core::SavingSystems {
struct StatisticsData;
}

namespace UI::MainMenu {

// The statistics panel, reached from the settings panel: one line a count, read afresh each
// time it is shown. Like the settings panel it holds the table still and closes with Esc.
class StatisticsMenu : public SettingsMenu {
public:
    struct Line {
        const char* Name;
        const char* Caption;
        std::function<std::string(const Core::SavingSystems::StatisticsData&)> Value;
    };
    // The lines of the panel, top to bottom.
    static const std::vector<Line>& Lines();
    // "45 s", "12 min", "3 h 05 min".
    static std::string TimeText(int seconds);

    // --- set in the scene: the value of each line, in the order of Lines
    std::vector<engine::Ref<engine::UIText>> ValueTexts;

protected:
    void OnActivate() override;
};

}  // namespace UI::MainMenu
