#pragma once
#include <nlohmann/json.hpp>

namespace Core::SavingSystems {

class JsonRecord;

// One item slot of a room as the player left it.
struct ItemData {
    int ItemTypeID = 0;
    int CurrentLevel = 0;   // upgrades bought
    int CurrentItemID = 0;  // the variant shown; 0 for none

    ItemData() = default;
    ItemData(int iD, int currentLevel, int currentItemId);

    nlohmann::ordered_json ToJson() const;
    // Missing members stay 0; throws JsonRecord::Error for a member of the wrong kind.
    static ItemData FromRecord(const JsonRecord& record);

    bool operator==(const ItemData&) const = default;
};

}  // namespace Core::SavingSystems
