/*
 * Plays levels with the bot in a headless game whose player files lie in a temporary folder, and
 * reads off what happened. Play writes a player with the level's stock and plays that one level;
 * Chain starts from an empty folder and plays on, noting what the player holds on first reaching
 * each later file. Both hand their steps to PlayGame, which sets up the game and takes down its
 * services. Line and the two parsers turn results into text and back, so their formats must change
 * together.
 */
#include "content/judge/LevelJudge.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/GameSetup.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/progress/PlayerManager.h"
#include "services/LocalServices.h"

namespace content {

namespace {

// A fresh folder for the player's files of one run, removed with it.
class RunFolder {
public:
    RunFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "parlour-judge-XXXXXX").string();
        // mkdtemp fills in the X's within the string itself, so the path is taken after the call.
        // When it fails the path stays empty, which callers test before they use the folder.
        if (mkdtemp(pattern.data())) _path = pattern;
    }
    ~RunFolder() {
        // With an error code remove_all reports a file system failure there instead of throwing,
        // which a destructor must not do.
        std::error_code error;
        if (!_path.empty()) std::filesystem::remove_all(_path, error);
    }
    // A copy would remove the folder while the other object still uses it.
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

// Must run before the game starts on the folder. Each stream is a temporary, so its file is
// written out and closed by the end of its statement.
void WritePlayer(const std::string& folder, int levelFile, const LevelJudge::Stock& stock) {
    std::ofstream(folder + "/Player.sav") << nlohmann::json{{"PlayerDataVersion", 1},
                                                            {"CurrentLevel", levelFile},
                                                            {"TotalLevelsPlayed", levelFile},
                                                            {"WildCards", stock.WildCards},
                                                            {"Discards", stock.Discards}}
                                                 .dump();
    std::ofstream(folder + "/Tutorial.sav") << R"({"PlayerDataVersion": 1, "IsFirstWildCardGiven": true, "IsFirst2048Given": true})";
}

// Compares against NameOf instead of keeping a second list of names, so writing and parsing cannot
// drift apart. An outcome missing from this loop cannot be parsed.
std::optional<Autoplay::Outcome> OutcomeNamed(const std::string& name) {
    for (Autoplay::Outcome outcome : {Autoplay::Outcome::Won, Autoplay::Outcome::Failed, Autoplay::Outcome::DeadEnd, Autoplay::Outcome::Stuck})
        if (name == Autoplay::NameOf(outcome)) return outcome;
    return std::nullopt;
}

// Starts a headless game in the folder as the launch options say, without rewarded ads, and lets
// the bot play; false when the game could not start or the bot could not go on.
template <class Body>
bool PlayGame(const std::string& folder, LaunchOptions launch, std::ostream& out, Body body) {
    launch.DataDir = folder;
    GameSetup::PreparePlatform(launch);
    // The services can be looked up only after PreparePlatform. If the installed ones are of
    // another type, the cast gives null and the ad setting is left alone.
    if (auto* services = dynamic_cast<Services::LocalServices*>(Services::ServiceProvider::Installed()))
        services->SetRewardedAdAvailable(false);
    engine::World world;
    GameSetup::AddSystems(world, false);
    Autoplay bot(world, out);
    // The body runs only when the game has started, and the services are uninstalled whether or
    // not it played.
    const bool played = GameSetup::Start(world, launch) && body(bot);
    Services::ServiceProvider::Uninstall();
    return played;
}

// Has to be called while a game is running, from within PlayGame's body; with no player it gives
// an empty stock.
LevelJudge::Stock HeldNow() {
    const Core::PlayerManager* player = Core::PlayerManager::Instance;
    return player ? LevelJudge::Stock{player->GetWildCards(), player->GetDiscards()} : LevelJudge::Stock{};
}

int LevelFileNow() { return Core::PlayerManager::Instance ? Core::PlayerManager::Instance->GetCurrentLevel() : 0; }

}  // namespace

LevelJudge::Stock LevelJudge::StockAt(int levelFile, const std::string& assetsDir) {
    const std::string path = (assetsDir.empty() ? std::string(PARLOUR_ASSETS_DIR) : assetsDir) + "/" + StockFile;
    std::ifstream in(path);
    // A missing table is no error and means nothing in stock.
    if (!in) return Stock{};
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends in the check below.
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    const std::string key = std::to_string(levelFile);
    if (!table.is_object() || !table.contains(key) || !table[key].is_object()) {
        // Only a broken table is logged; a level without an entry quietly has no stock.
        if (!table.is_object()) engine::Log::Error("The stock table " + path + " is not a JSON object; nothing is in stock");
        return Stock{};
    }
    const nlohmann::json& held = table[key];
    auto count = [&held](const char* name) {
        // Anything but a whole number counts as 0, as does a negative one: 3 stays 3, while -2,
        // 1.5 and "3" all give 0.
        return held.contains(name) && held[name].is_number_integer() ? std::max(0, held[name].get<int>()) : 0;
    };
    return Stock{count("WildCards"), count("Discards")};
}

std::optional<LevelJudge::Run> LevelJudge::Play(int levelFile, uint64_t seed, const std::string& assetsDir, Helpers helpers) {
    // Declared before the game is started, so the folder outlasts it and is removed on each way
    // out.
    RunFolder folder;
    if (folder.Path().empty()) {
        engine::Log::Error("The level judge found no temporary folder for its run");
        return std::nullopt;
    }
    WritePlayer(folder.Path(), levelFile, StockAt(levelFile, assetsDir));
    LaunchOptions launch;
    launch.AssetsDir = assetsDir;
    launch.Seed = seed;
    launch.Level = levelFile;
    launch.FirstScene = "InGame";
    std::ostringstream out;
    std::optional<Run> run;
    const bool played = PlayGame(folder.Path(), launch, out, [&](Autoplay& bot) {
        // Comes before Play so that the ban holds from the first move.
        if (helpers == Helpers::Forbidden) bot.ForbidHelpers();
        if (!bot.Play(1) || bot.Results().empty()) return false;
        run = Run{levelFile, seed, bot.Results().front()};
        return true;
    });
    // The bot writes to this stream and not to the console, so its text is added to the log when
    // the run fails.
    if (!played) engine::Log::Error("The level judge could not play level " + std::to_string(levelFile) + ": " + out.str());
    return played ? run : std::nullopt;
}

std::vector<LevelJudge::Arrival> LevelJudge::Chain(uint64_t seed, const std::string& assetsDir, int stopAt) {
    RunFolder folder;
    if (folder.Path().empty()) {
        engine::Log::Error("The level judge found no temporary folder for its chain");
        return {};
    }
    LaunchOptions launch;
    launch.AssetsDir = assetsDir;
    launch.Seed = seed;
    std::ostringstream out;
    std::vector<Arrival> arrivals;
    const bool played = PlayGame(folder.Path(), launch, out, [&](Autoplay& bot) {
        // The limit ends a chain that makes no progress, such as one where the bot keeps losing
        // the same level.
        for (int plays = 0; plays < MaxChainPlays; ++plays) {
            const int file = LevelFileNow();
            // Records a file only on first reaching it, before it is played. If the bot plays
            // files 1, 1 and 2, the arrivals are 1 and 2, and the stock noted for 1 is the one
            // from before its first play.
            if (arrivals.empty() || file > arrivals.back().LevelFile) arrivals.push_back({file, HeldNow()});
            // Tested after the arrival is recorded, so the list includes the stopping file
            // although it is not played.
            if (stopAt > 0 && file >= stopAt) return true;
            if (!bot.Play(1)) return false;
            // Winning the last file leads back into the loop of the later files.
            if (bot.Results().back().End == Autoplay::Outcome::Won && LevelFileNow() < file) return true;
        }
        // Running into the limit still counts as played, and the arrivals so far are returned. A
        // failed game returns none of them.
        return true;
    });
    if (!played) {
        engine::Log::Error("The level judge could not play the chain of seed " + std::to_string(seed) + ": " + out.str());
        return {};
    }
    return arrivals;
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
    // The whole line has to match, so other output of a game, or a line with text added, is turned
    // down.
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

std::string LevelJudge::Line(const Arrival& arrival) {
    return "arrival level " + std::to_string(arrival.LevelFile) + " wild=" + std::to_string(arrival.Held.WildCards) +
           " discards=" + std::to_string(arrival.Held.Discards);
}

std::optional<LevelJudge::Arrival> LevelJudge::ParseArrival(const std::string& line) {
    static const std::regex pattern(R"(arrival level (\d+) wild=(\d+) discards=(\d+))");
    std::smatch m;
    if (!std::regex_match(line, m, pattern)) return std::nullopt;
    // The groups follow the order of the text, wild cards before discards, which is also the order
    // in which Stock takes its values. Swapping either one alone would exchange the two counts
    // without an error.
    return Arrival{std::stoi(m[1]), Stock{std::stoi(m[2]), std::stoi(m[3])}};
}

}  // namespace content
