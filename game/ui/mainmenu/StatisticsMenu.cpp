/*
 * Fills the value texts from one table of lines, each pairing a caption with a function that
 * formats its value. Activation takes one copy of the statistics and runs every line that has a
 * text against it.
 */
#include "game/ui/mainmenu/StatisticsMenu.h"

#include <algorithm>
#include <cstdio>

#include "engine/platform/Log.h"
#include "engine/ui/UIText.h"
#include "game/progress/StatisticsData.h"
#include "game/progress/StatisticsManager.h"

namespace UI::MainMenu {

using Core::SavingSystems::StatisticsData;

namespace {

std::string Count(int value) { return std::to_string(value); }

}  // namespace

const std::vector<StatisticsMenu::Line>& StatisticsMenu::Lines() {
    // Built once, on the first call. Values reach the scene's texts by position, so inserting or
    // moving a line here means reordering ValueTexts as well.
    static const std::vector<Line> lines = {
        {"LevelsStarted", "Levels started", [](const StatisticsData& s) { return Count(s.LevelsStarted); }},
        {"LevelsWon", "Levels won", [](const StatisticsData& s) { return Count(s.LevelsWon); }},
        {"LevelsLost", "Levels lost", [](const StatisticsData& s) { return Count(s.LevelsLost); }},
        {"WinRate", "Win rate",
         [](const StatisticsData& s) {
             // The rate can be absent, and a dash then stands in for the percentage.
             const auto rate = s.WinRatePercent();
             return rate ? std::to_string(*rate) + "%" : std::string("-");
         }},
        {"BestStreak", "Best win streak", [](const StatisticsData& s) { return Count(s.BestWinStreak); }},
        {"CardsCompleted", "2048s completed", [](const StatisticsData& s) { return Count(s.CardsCompleted); }},
        {"GoldEarned", "Gold earned", [](const StatisticsData& s) { return Count(s.GoldEarned); }},
        {"GoldSpent", "Gold spent", [](const StatisticsData& s) { return Count(s.GoldSpent); }},
        {"RoomsFinished", "Rooms finished", [](const StatisticsData& s) { return Count(s.RoomsFinished); }},
        {"TimePlayed", "Time played", [](const StatisticsData& s) { return TimeText(s.SecondsPlayed); }},
    };
    return lines;
}

std::string StatisticsMenu::TimeText(int seconds) {
    // Negative times show as "0 s". 59 gives "59 s" and 60 already gives "1 min", as the divisions
    // drop the remainder.
    if (seconds < 60) return std::to_string(std::max(seconds, 0)) + " s";
    const int minutes = seconds / 60;
    if (minutes < 60) return std::to_string(minutes) + " min";
    char text[32];
    // 11100 seconds are 185 minutes, written "3 h 05 min". Even the largest 32-bit int gives
    // "596523 h 14 min", well within the buffer.
    std::snprintf(text, sizeof text, "%d h %02d min", minutes / 60, minutes % 60);
    return text;
}

void StatisticsMenu::OnActivate() {
    // The base call comes first, as it is what holds the input gate.
    SettingsMenu::OnActivate();
    const Core::StatisticsManager* manager = Core::StatisticsManager::Instance;
    if (!manager) engine::Log::Warning("There is no statistics manager; the statistics panel shows zeros");
    const StatisticsData statistics = manager ? manager->GetStatistics() : StatisticsData{};
    const std::vector<Line>& lines = Lines();
    // Stops at the shorter list, and an unset text is skipped without shifting the others.
    for (size_t i = 0; i < lines.size() && i < ValueTexts.size(); ++i)
        if (engine::UIText* text = ValueTexts[i].Get()) text->Text = lines[i].Value(statistics);
}

}  // namespace UI::MainMenu
