#include "services/LocalServices.h"

#include <chrono>
#include <ctime>
#include <fstream>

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

std::string UtcNow() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

nlohmann::ordered_json ToJson(const Parameters& parameters) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { object[parameter.first] = value; }, parameter.second);
    return object;
}
}  // namespace

LocalServices::LocalServices(std::string dataDirectory) : _directory(std::move(dataDirectory)) {}

void LocalServices::SetGroupOverride(std::optional<int> group) { _groupOverride = group; }

int LocalServices::GetGroupForABTest(const std::string& abTestName) {
    if (_groupOverride) return *_groupOverride;
    LoadGroups();
    if (auto it = _groups.find(abTestName); it != _groups.end()) return it->second;
    int group = engine::Random::Range(1, 3);
    _groups[abTestName] = group;
    engine::Log::Info("A/B test " + abTestName + ": this player is in group " + std::to_string(group));
    SaveGroups();
    return group;
}

void LocalServices::LoadGroups() {
    if (_groupsLoaded) return;
    _groupsLoaded = true;
    const std::string path = _directory + "/" + GroupsFileName;
    std::optional<nlohmann::ordered_json> root = engine::SaveFile::ReadRecord(path);
    if (!root) return;
    if (!root->is_object() || !root->contains(GroupsKey) || !(*root)[GroupsKey].is_object()) {
        engine::SaveFile::SetAsideDamaged(path, "it holds no A/B groups; they are drawn again");
        return;
    }
    for (auto& [name, group] : (*root)[GroupsKey].items()) {
        if (group.is_number_integer() && (group.get<long long>() == 1 || group.get<long long>() == 2))
            _groups[name] = group.get<int>();
        else
            engine::Log::Warning("The services file " + path + " has no group 1 or 2 for " + name + "; it is drawn again");
    }
}

void LocalServices::SaveGroups() const {
    nlohmann::ordered_json root;
    root[GroupsKey] = _groups;
    engine::SaveFile::WriteRecord(_directory + "/" + GroupsFileName, root, 2);
}

void LocalServices::AppendReport(const std::string& kind, const std::string& nameKey, const std::string& name,
                                 std::optional<int> seconds, const Parameters& parameters) const {
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    line["kind"] = kind;
    line[nameKey] = name;
    if (seconds) line["seconds"] = *seconds;
    line["params"] = ToJson(parameters);
    const std::string path = _directory + "/" + AnalyticsFileName;
    std::ofstream out(path, std::ios::app);
    out << line.dump() << '\n';
    out.flush();
    if (!out) engine::Log::Error("Could not append the analytics report " + kind + " " + name + " to " + path);
}

void LocalServices::LogEvent(const std::string& eventName, const Parameters& parameters) {
    AppendReport("Event", "name", eventName, std::nullopt, parameters);
}

void LocalServices::LogLevelStarted(const std::string& levelID, const Parameters& parameters) {
    AppendReport("LevelStarted", "levelID", levelID, std::nullopt, parameters);
}

void LocalServices::LogLevelSucceeded(const std::string& levelID, int seconds, const Parameters& parameters) {
    AppendReport("LevelSucceeded", "levelID", levelID, seconds, parameters);
}

void LocalServices::LogLevelFailed(const std::string& levelID, int seconds, const Parameters& parameters) {
    AppendReport("LevelFailed", "levelID", levelID, seconds, parameters);
}

bool LocalServices::IsRewardedAdAvailable() { return _ad->Available && !_ad->Showing; }

void LocalServices::SetRewardedAdAvailable(bool available) {
    const bool before = IsRewardedAdAvailable();
    _ad->Available = available;
    if (IsRewardedAdAvailable() != before) AdManager::Instance().OnRewardedVideoAvailable.Invoke(!before);
}

void LocalServices::ShowRewardedAd(const std::string& source, std::function<void(bool)> rewarded) {
    if (!rewarded) rewarded = [](bool) {};
    if (!IsRewardedAdAvailable()) {
        engine::Log::Warning("The rewarded ad \"" + source + "\" was asked for while none is available");
        DeferredCalls::Post([rewarded] { rewarded(false); });
        return;
    }
    _ad->Showing = true;
    auto answered = std::make_shared<bool>(false);
    auto finished = [state = _ad, rewarded, answered, source](bool watched) {
        if (*answered) {
            engine::Log::Warning("The rewarded ad \"" + source + "\" ended twice; the second ending is ignored");
            return;
        }
        *answered = true;
        DeferredCalls::Post([state, rewarded, watched] {
            state->Showing = false;
            rewarded(watched);
            if (state->Available) AdManager::Instance().OnRewardedVideoAvailable.Invoke(true);
        });
    };
    if (AdPresenter* presenter = AdPresenter::Installed()) presenter->Present(source, finished);
    else finished(true);
}

}  // namespace Services
