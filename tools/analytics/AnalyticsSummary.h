/*
 * Folds analytics reports one at a time into running totals and prints them as fixed-width text.
 * Add reads the event name of a report and updates the level totals, the room totals or a plain
 * counter per event name. The readers, from Levels to Table, change nothing, so they can be called
 * between reports and show what has been added so far. The number of skipped lines comes from
 * outside through SetSkippedLines, which has to run before Table for that line to be printed.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace AnalyticsTools {

// What a person wants to know from a player's report file: per level identifier how often it
// was started, won and failed and which helpers were used in it; which rooms the room screen
// showed; how far the tutorial and the introduction speech went.
class AnalyticsSummary {
public:
    // Level identifiers are numbers as text: shorter ones first, then in text order.
    struct LevelOrder {
        // Comparing sizes first puts "9" before "10", which plain text order would not. The "?" of
        // a report without an identifier sorts after "9" and before "10".
        bool operator()(const std::string& a, const std::string& b) const { return a.size() != b.size() ? a.size() < b.size() : a < b; }
    };
    // The helper sums grow with won and failed reports, not with starts, so a level that was
    // started and left adds to Started alone.
    struct Level {
        int Started = 0;
        int Won = 0;
        int Failed = 0;
        std::int64_t DeckCards = 0;
        std::int64_t WildCards = 0;
        std::int64_t Discards = 0;
    };
    struct Room {
        int Visits = 0;
        std::int64_t HighestItemIndex = 0;
    };

    // Takes one report; one of unknown shape is only counted.
    void Add(const nlohmann::ordered_json& report) {
        ++_reports;
        const std::string event = Text(report, "event");
        // Read before the event is looked at, so reports of every kind contribute; the set keeps
        // each group number once.
        if (report.contains("abGroup") && report["abGroup"].is_number_integer()) _groups.insert(report["abGroup"].get<std::int64_t>());
        // The const operator[] must not be used on a missing key, hence the contains test first.
        // Both branches are const references, so the parameters are not copied.
        const nlohmann::ordered_json& params = report.contains("params") && report["params"].is_object() ? report["params"] : Empty();
        if (event == "LevelStarted" || event == "LevelSucceeded" || event == "LevelFailed") {
            // Creates a row of zeros at the first report of a level; reports without a text
            // identifier share the row "?".
            Level& level = _levels[Text(report, "levelID")];
            if (event == "LevelStarted") {
                ++level.Started;
                return;
            }
            ++(event == "LevelSucceeded" ? level.Won : level.Failed);
            level.DeckCards += Number(params, "deckCard_used");
            level.WildCards += Number(params, "wildCard_used");
            level.Discards += Number(params, "discarded");
        } else if (event == "MetaLoaded") {
            // A missing or non-integer room index reads as 0 and so counts as a visit to room 0.
            Room& room = _rooms[Number(params, "currentRoomIndex")];
            ++room.Visits;
            room.HighestItemIndex = std::max(room.HighestItemIndex, Number(params, "currentMetaItemIndex"));
        } else {
            ++_events[event];
        }
    }
    void SetSkippedLines(int lines) { _skipped = lines; }

    const std::map<std::string, Level, LevelOrder>& Levels() const { return _levels; }
    const std::map<std::int64_t, Room>& Rooms() const { return _rooms; }
    int Count(const std::string& event) const {
        // Uses find because operator[] would insert a zero entry and cannot be called in a const
        // method.
        auto it = _events.find(event);
        return it == _events.end() ? 0 : it->second;
    }

    // The whole summary as lines of text, the level table first.
    std::string Table() const {
        std::string out = Line("%d reports", _reports);
        if (_skipped > 0) out += Line("%d torn or damaged lines skipped", _skipped);
        if (!_groups.empty()) {
            std::string groups;
            for (std::int64_t group : _groups) groups += (groups.empty() ? "" : ", ") + std::to_string(group);
            // Joined as a string rather than through Line, so a long list of groups is not cut at
            // the buffer's size.
            out += "A/B group " + groups + "\n";
        }
        // These column widths must match those in Row, or the headings drift from their numbers.
        out += "\n" + Line("%-14s %8s %5s %7s %11s %11s %9s", "level", "started", "won", "failed", "deck cards", "wild cards", "discards");
        Level all;
        for (const auto& [id, level] : _levels) {
            out += Row(id, level);
            all.Started += level.Started;
            all.Won += level.Won;
            all.Failed += level.Failed;
            all.DeckCards += level.DeckCards;
            all.WildCards += level.WildCards;
            all.Discards += level.Discards;
        }
        out += Row("all", all);
        out += "\n";
        if (_rooms.empty()) {
            out += "no visit of the room screen\n";
        } else {
            out += Line("%-6s %7s %13s", "room", "visits", "highest item");
            for (const auto& [index, room] : _rooms)
                out += Line("%-6lld %7d %13lld", static_cast<long long>(index), room.Visits, static_cast<long long>(room.HighestItemIndex));
        }
        out += Line("tutorial: started %d, finished %d", Count("InGameTutorialStarted"), Count("InGameTutorialFinished"));
        out += Line("intro speech: started %d, finished %d", Count("IntroSpeechStarted"), Count("IntroSpeechFinished"));
        return out;
    }

private:
    static const nlohmann::ordered_json& Empty() {
        static const nlohmann::ordered_json empty = nlohmann::ordered_json::object();
        return empty;
    }
    static std::string Text(const nlohmann::ordered_json& object, const char* key) {
        return object.contains(key) && object[key].is_string() ? object[key].get<std::string>() : std::string("?");
    }
    // A fraction or a number kept as text gives 0, so 3.0 and "3" both add nothing to a sum.
    static std::int64_t Number(const nlohmann::ordered_json& object, const char* key) {
        return object.contains(key) && object[key].is_number_integer() ? object[key].get<std::int64_t>() : 0;
    }
    // Text beyond 159 characters is cut, and the newline is still added. The arguments pass
    // through C varargs, so each must have exactly the type its format names; that is why callers
    // cast to long long and pass c_str().
    template <class... A>
    static std::string Line(const char* format, A... args) {
        char text[160];
        std::snprintf(text, sizeof text, format, args...);
        return std::string(text) + "\n";
    }
    static std::string Row(const std::string& id, const Level& level) {
        return Line("%-14s %8d %5d %7d %11lld %11lld %9lld", id.c_str(), level.Started, level.Won, level.Failed,
                    static_cast<long long>(level.DeckCards), static_cast<long long>(level.WildCards),
                    static_cast<long long>(level.Discards));
    }

    int _reports = 0;
    int _skipped = 0;
    std::set<std::int64_t> _groups;
    std::map<std::string, Level, LevelOrder> _levels;
    std::map<std::int64_t, Room> _rooms;
    std::map<std::string, int> _events;
};

}  // namespace AnalyticsTools
