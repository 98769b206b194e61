#include "content/judge/LevelJudge.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/GameSetup.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "services/LocalServices.h"

namespace content {

namespace {

// A fresh folder for the player's files of one run, removed with it.
class RunFolder {
public:
    RunFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "parlour-judge-XXXXXX").string();
        if (mkdtemp(pattern.data())) _path = pattern;
    }
    ~RunFolder() {
        std::error_code error;
        if (!_path.empty()) std::filesystem::remove_all(_path, error);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

void WritePlayer(const std::string& folder, int levelFile, const LevelJudge::Stock& stock) {
    std::ofstream(folder + "/Player.sav") << nlohmann::json{{"PlayerDataVersion", 1},
                                                            {"CurrentLevel", levelFile},
                                                            {"TotalLevelsPlayed", levelFile},
                                                            {"WildCards", stock.WildCards},
                                                            {"Discards", stock.Discards}}
                                                 .dump();
    std::ofstream(folder + "/Tutorial.sav") << R"({"PlayerDataVersion": 1, "IsFirstWildCardGiven": true, "IsFirst2048Given": true})";
}

std::optional<Autoplay::Outcome> OutcomeNamed(const std::string& name) {
    for (Autoplay::Outcome outcome : {Autoplay::Outcome::Won, Autoplay::Outcome::Failed, Autoplay::Outcome::DeadEnd, Autoplay::Outcome::Stuck})
        if (name == Autoplay::NameOf(outcome)) return outcome;
    return std::nullopt;
}

}  // namespace

LevelJudge::Stock LevelJudge::StockAt(int) { return Stock{}; }

std::optional<LevelJudge::Run> LevelJudge::Play(int levelFile, uint64_t seed, const std::string& assetsDir) {
    RunFolder folder;
    if (folder.Path().empty()) {
        engine::Log::Error("The level judge found no temporary folder for its run");
        return std::nullopt;
    }
    WritePlayer(folder.Path(), levelFile, StockAt(levelFile));
    LaunchOptions launch;
    launch.DataDir = folder.Path();
    launch.AssetsDir = assetsDir;
    launch.Seed = seed;
    launch.Level = levelFile;
    launch.FirstScene = "InGame";
    GameSetup::PreparePlatform(launch);
    if (auto* services = dynamic_cast<Services::LocalServices*>(Services::ServiceProvider::Installed()))
        services->SetRewardedAdAvailable(false);
    engine::World world;
    GameSetup::AddSystems(world, false);
    std::ostringstream out;
    Autoplay bot(world, out);
    const bool played = GameSetup::Start(world, launch) && bot.Play(1) && !bot.Results().empty();
    Services::ServiceProvider::Uninstall();
    if (!played) {
        engine::Log::Error("The level judge could not play level " + std::to_string(levelFile) + ": " + out.str());
        return std::nullopt;
    }
    return Run{levelFile, seed, bot.Results().front()};
}

std::string LevelJudge::Line(const Run& run) {
    const Autoplay::LevelResult& r = run.Result;
    return "level " + std::to_string(run.LevelFile) + " seed " + std::to_string(run.Seed) + " " + Autoplay::NameOf(r.End) +
           " moves=" + std::to_string(r.Moves) + " deck=" + std::to_string(r.DeckCards) + " discards=" + std::to_string(r.Discards) +
           " wild=" + std::to_string(r.WildCards);
}

std::optional<LevelJudge::Run> LevelJudge::ParseLine(const std::string& line) {
    static const std::regex pattern(R"(level (\d+) seed (\d+) (\w+) moves=(\d+) deck=(\d+) discards=(\d+) wild=(\d+))");
    std::smatch m;
    if (!std::regex_match(line, m, pattern)) return std::nullopt;
    const std::optional<Autoplay::Outcome> end = OutcomeNamed(m[3]);
    if (!end) return std::nullopt;
    Run run;
    run.LevelFile = std::stoi(m[1]);
    run.Seed = std::stoull(m[2]);
    run.Result.LevelFile = run.LevelFile;
    run.Result.End = *end;
    run.Result.Moves = std::stoi(m[4]);
    run.Result.DeckCards = std::stoi(m[5]);
    run.Result.Discards = std::stoi(m[6]);
    run.Result.WildCards = std::stoi(m[7]);
    return run;
}

}  // namespace content
