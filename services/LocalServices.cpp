/*
 * Serves A/B groups, analytics reports and rewarded advertisements on the player's own device.
 * Groups are read from disk on the first query that no override answers, and saved whenever one is
 * drawn; a report asks for the reported test's group, so it may itself cause that draw.
 * Advertisements run on two shared flags: a request raises Showing, the presenter's ending posts
 * the answer, and the posted call lowers Showing before the game hears the result.
 */
#include "services/LocalServices.h"

#include <chrono>
#include <ctime>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/SaveFile.h"
#include "services/AdManager.h"
#include "services/AdPresenter.h"
#include "services/DeferredCalls.h"

namespace Services {

namespace {
constexpr const char* GroupsKey = "abTestGroups";

// To the millisecond, so reports of one second keep their order for a reader.
std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    // Writes over strftime's closing null: 42 ms after 09:05:07 ends the text in "09:05:07.042Z".
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

// Starts from an empty object, so a report without parameters carries {} rather than null; a
// repeated name keeps its last value.
nlohmann::ordered_json ToJson(const Parameters& parameters) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { object[parameter.first] = value; }, parameter.second);
    return object;
}
}  // namespace

// _reports builds its path from _directory, which must stay declared before it, as members are
// initialised in declaration order.
LocalServices::LocalServices(std::string dataDirectory, std::string reportedAbTest)
    : _directory(std::move(dataDirectory)),
      _reportedAbTest(std::move(reportedAbTest)),
      _reports(_directory + "/" + AnalyticsFileName) {}

// An empty value lifts the override, and the stored groups answer again.
void LocalServices::SetGroupOverride(std::optional<int> group) { _groupOverride = group; }

int LocalServices::GetGroupForABTest(const std::string& abTestName) {
    if (_groupOverride) return *_groupOverride;
    LoadGroups();
    if (auto it = _groups.find(abTestName); it != _groups.end()) return it->second;
    // The group has to be 1 or 2, as LoadGroups turns away anything else on the next run.
    int group = engine::Random::Range(1, 3);
    _groups[abTestName] = group;
    engine::Log::Info("A/B test " + abTestName + ": this player is in group " + std::to_string(group));
    SaveGroups();
    return group;
}

void LocalServices::LoadGroups() {
    if (_groupsLoaded) return;
    // Set before the read, so a missing or damaged file is tried once and not at each query.
    _groupsLoaded = true;
    const std::string path = _directory + "/" + GroupsFileName;
    std::optional<nlohmann::ordered_json> root = engine::SaveFile::ReadRecord(path);
    if (!root) return;
    if (!root->is_object() || !root->contains(GroupsKey) || !(*root)[GroupsKey].is_object()) {
        engine::SaveFile::SetAsideDamaged(path, "it holds no A/B groups; they are drawn again");
        return;
    }
    for (auto& [name, group] : (*root)[GroupsKey].items()) {
        // A bad entry costs only itself: {"a": 2, "b": 5} keeps a and leaves b to be drawn. The
        // value is compared as long long, because 4294967297 cut down to an int would pass as 1.
        if (group.is_number_integer() && (group.get<long long>() == 1 || group.get<long long>() == 2))
            _groups[name] = group.get<int>();
        else
            engine::Log::Warning("The services file " + path + " has no group 1 or 2 for " + name + "; it is drawn again");
    }
}

// The file is built from the map alone, so other keys it may have held are not kept.
void LocalServices::SaveGroups() const {
    nlohmann::ordered_json root;
    root[GroupsKey] = _groups;
    engine::SaveFile::WriteRecord(_directory + "/" + GroupsFileName, root, 2);
}

// A null levelID or empty seconds leaves that field out of the line; the fields keep the order
// they are set in.
void LocalServices::AppendReport(const std::string& eventName, const std::string* levelID, std::optional<int> seconds,
                                 const Parameters& parameters) {
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    line["abGroup"] = GetGroupForABTest(_reportedAbTest);
    line["event"] = eventName;
    if (levelID) line["levelID"] = *levelID;
    if (seconds) line["seconds"] = *seconds;
    line["params"] = ToJson(parameters);
    // Texts from the game are not trusted to be UTF-8; a bad byte must not cost the report.
    _reports.Append(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void LocalServices::LogEvent(const std::string& eventName, const Parameters& parameters) {
    AppendReport(eventName, nullptr, std::nullopt, parameters);
}

void LocalServices::LogLevelStarted(const std::string& levelID, const Parameters& parameters) {
    AppendReport("LevelStarted", &levelID, std::nullopt, parameters);
}

void LocalServices::LogLevelSucceeded(const std::string& levelID, int seconds, const Parameters& parameters) {
    AppendReport("LevelSucceeded", &levelID, seconds, parameters);
}

void LocalServices::LogLevelFailed(const std::string& levelID, int seconds, const Parameters& parameters) {
    AppendReport("LevelFailed", &levelID, seconds, parameters);
}

bool LocalServices::IsRewardedAdAvailable() { return _ad->Available && !_ad->Showing; }

void LocalServices::SetRewardedAdAvailable(bool available) {
    const bool before = IsRewardedAdAvailable();
    _ad->Available = available;
    // Raised only on a change. While an advertisement shows, both answers are false and nothing is
    // raised; the posted ending announces availability instead.
    if (IsRewardedAdAvailable() != before) AdManager::Instance().OnRewardedVideoAvailable.Invoke(!before);
}

void LocalServices::ShowRewardedAd(const std::string& source, std::function<void(bool)> rewarded) {
    // Lets a caller pass an empty function, which would throw when run.
    if (!rewarded) rewarded = [](bool) {};
    if (!IsRewardedAdAvailable()) {
        engine::Log::Warning("The rewarded ad \"" + source + "\" was asked for while none is available");
        DeferredCalls::Post([rewarded] { rewarded(false); });
        return;
    }
    // Raised before Present, so a request made from inside it is already refused.
    _ad->Showing = true;
    // Shared, because each copy of finished would otherwise carry its own flag and a second ending
    // could get through.
    auto answered = std::make_shared<bool>(false);
    auto finished = [state = _ad, rewarded, answered, source](bool watched) {
        if (*answered) {
            engine::Log::Warning("The rewarded ad \"" + source + "\" ended twice; the second ending is ignored");
            return;
        }
        *answered = true;
        DeferredCalls::Post([state, rewarded, watched] {
            // Lowered before the answer, so the game can ask for the next advertisement from
            // within rewarded.
            state->Showing = false;
            rewarded(watched);
            if (state->Available) AdManager::Instance().OnRewardedVideoAvailable.Invoke(true);
        });
    };
    // finished only posts, so even an ending inside Present is answered on a later frame.
    if (AdPresenter* presenter = AdPresenter::Installed()) presenter->Present(source, finished);
    else finished(true);
}

}  // namespace Services
