// Prints what a player's analytics reports say: levels started, won and failed with the helpers
// used in them, the rooms reached, the tutorial and the introduction speech.
#include <cstdio>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>

#include "services/AnalyticsLog.h"
#include "services/LocalServices.h"
#include "tools/analytics/AnalyticsSummary.h"

int main(int argc, char** argv) {
    CLI::App cli{"Sums up the analytics reports kept in a game's data folder."};
    std::string folder;
    cli.add_option("DIR", folder, "The data folder (the game's --data-dir)")->required()->check(CLI::ExistingDirectory);
    CLI11_PARSE(cli, argc, argv);

    const std::string path = folder + "/" + Services::LocalServices::AnalyticsFileName;
    if (!std::filesystem::exists(path) && !std::filesystem::exists(Services::AnalyticsLog::RotatedPath(path))) {
        std::fprintf(stderr, "%s holds no analytics reports\n", folder.c_str());
        return 1;
    }
    const Services::AnalyticsLog::Contents contents = Services::AnalyticsLog::Read(path);
    AnalyticsTools::AnalyticsSummary summary;
    for (const auto& report : contents.Reports) summary.Add(report);
    summary.SetSkippedLines(contents.SkippedLines);
    std::fputs(summary.Table().c_str(), stdout);
    return 0;
}
