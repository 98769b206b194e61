#pragma once
#include <nlohmann/json.hpp>

namespace Core::SavingSystems {

class JsonRecord;

// The tutorial flags file: which once-only hints have been shown, and whether the tutorial's
// starting stock has been given. A default record is a player who has seen none of them.
struct TutorialData {
    static constexpr int Version = 1;

    bool IsFirstWildCardGiven = false;
    bool IsFirst2048Given = false;
    // The first finished tutorial tops the wild cards and discards up to its starting stock;
    // later runs give nothing.
    bool IsStartingStockGiven = false;

    nlohmann::ordered_json ToJson() const;
    // Missing members stay false, unknown ones are ignored; throws JsonRecord::Error when a
    // member is of the wrong kind.
    static TutorialData FromRecord(const JsonRecord& record);

    bool operator==(const TutorialData&) const = default;
};

}  // namespace Core::SavingSystems
