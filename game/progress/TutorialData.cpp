/*
 * Carries the tutorial flags to and from a JSON record, each under its field's name, with a
 * version that is written but not read back here.
 */
#include "game/progress/TutorialData.h"

#include "game/progress/JsonRecord.h"

namespace Core::SavingSystems {

nlohmann::ordered_json TutorialData::ToJson() const {
    nlohmann::ordered_json json;
    // The same version member as the player file's.
    json["PlayerDataVersion"] = Version;
    json["IsFirstWildCardGiven"] = IsFirstWildCardGiven;
    json["IsFirst2048Given"] = IsFirst2048Given;
    json["IsStartingStockGiven"] = IsStartingStockGiven;
    return json;
}

TutorialData TutorialData::FromRecord(const JsonRecord& record) {
    TutorialData data;
    // Passing the field's current value as the fallback keeps the defaults in one place, the
    // struct's declaration.
    data.IsFirstWildCardGiven = record.Bool("IsFirstWildCardGiven", data.IsFirstWildCardGiven);
    data.IsFirst2048Given = record.Bool("IsFirst2048Given", data.IsFirst2048Given);
    data.IsStartingStockGiven = record.Bool("IsStartingStockGiven", data.IsStartingStockGiven);
    return data;
}

}  // namespace Core::SavingSystems
