#include "game/cards/LevelData.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "game/cards/Card.h"
#include "game/cards/CardList.h"
#include "game/cards/components/bomb/BombCardCounter.h"
#include "game/progress/JsonRecord.h"

namespace LevelEditors::SavingSystem {

namespace {

using Json = nlohmann::ordered_json;
using Core::SavingSystems::JsonRecord;

constexpr int HighestTypeID = Cards::CardList::CatalogueSize - 1;

bool ReadBool(const Json& record, const char* member, const std::string& where) {
    auto it = record.find(member);
    if (it == record.end()) return false;
    if (!it->is_boolean()) throw JsonRecord::Error(where + "." + member + " is not true or false");
    return it->get<bool>();
}

float ReadFloat(const Json& value, const std::string& name) {
    if (!value.is_number()) throw JsonRecord::Error(name + " is not a number");
    float number = value.get<float>();
    if (!std::isfinite(number)) throw JsonRecord::Error(name + " is not a finite number");
    return number;
}

glm::vec3 ReadVector(const Json& record, const char* member, const std::string& where) {
    glm::vec3 v(0.0f);
    auto it = record.find(member);
    if (it == record.end()) return v;
    const std::string name = where + "." + member;
    if (!it->is_object()) throw JsonRecord::Error(name + " is not a vector");
    const char* axes[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i)
        if (auto axis = it->find(axes[i]); axis != it->end()) v[i] = ReadFloat(*axis, name + "." + axes[i]);
    return v;
}

// One card record, or Error when it cannot be played.
CardData ReadCard(const Json& value, const std::string& where) {
    JsonRecord record(value, where);
    CardData card;
    card.TypeID = record.Int("TypeID", 0);
    card.LayerZ = record.Int("LayerZ", 0);
    card.InitPos = ReadVector(value, "InitPos", where);
    card.InitRot = ReadVector(value, "InitRot", where);
    card.IsEditorInstantiated = ReadBool(value, "IsEditorInstantiated", where);
    card.IsWildCard = ReadBool(value, "IsWildCard", where);
    card.FrozenCount = record.Int("FrozenCount", 0);
    card.RemainingMoves = record.Int("RemainingMoves", 0);
    if (card.TypeID < 0 || card.TypeID > HighestTypeID)
        throw JsonRecord::Error(where + ".TypeID " + std::to_string(card.TypeID) + " is no card type (0 to " +
                                std::to_string(HighestTypeID) + ")");
    if (card.FrozenCount < 0)
        throw JsonRecord::Error(where + ".FrozenCount " + std::to_string(card.FrozenCount) + " is below 0");
    if (card.LayerZ < 0) throw JsonRecord::Error(where + ".LayerZ " + std::to_string(card.LayerZ) + " is below 0");
    return card;
}

Json VectorJson(const glm::vec3& v) { return Json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

}  // namespace

CardData::CardData(const Cards::Card& card)
    : TypeID(static_cast<int>(card.CardEditorType)),
      LayerZ(card.LayerZ),
      InitPos(card.GetInitPosForLevelSave()),
      InitRot(card.GetInitRotForLevelSave()),
      IsEditorInstantiated(card.IsEditorInstantiated),
      IsWildCard(card.TypeID == Cards::CardList::WildCardID),
      FrozenCount(card.FrozenCount) {
    if (card.CardEditorType == Cards::CardEditorType::BombCard)
        if (auto* counter = card.GetComponent<Cards::CardComponents::BombCards::BombCardCounter>())
            RemainingMoves = counter->GetRemainingMoves();
}

std::optional<LevelData> LevelData::Parse(const std::string& text, const std::string& source, std::string& why) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {
        why = std::string("it is not JSON: ") + e.what();
        return std::nullopt;
    }
    LevelData level;
    try {
        JsonRecord record(root, "the level");
        level.LevelIndex = record.Int("LevelIndex", 0);
        level.DeckSize = record.Int("DeckSize", 0);
        auto cards = root.find("Cards");
        if (cards != root.end() && !cards->is_array()) throw JsonRecord::Error("Cards is not a list");
        if (cards != root.end())
            for (size_t i = 0; i < cards->size(); ++i) {
                try {
                    level.Cards.push_back(ReadCard((*cards)[i], "Cards[" + std::to_string(i) + "]"));
                } catch (const JsonRecord::Error& e) {
                    engine::Log::Warning(source + ": card record left out, " + e.what());
                }
            }
    } catch (const JsonRecord::Error& e) {
        why = e.what();
        return std::nullopt;
    }
    if (level.DeckSize < 0) {
        engine::Log::Warning(source + ": DeckSize " + std::to_string(level.DeckSize) + " is below 0; the deck stays empty");
        level.DeckSize = 0;
    }
    return level;
}

nlohmann::ordered_json LevelData::ToJson() const {
    Json cards = Json::array();
    for (const CardData& card : Cards)
        cards.push_back(Json{{"TypeID", card.TypeID},
                             {"LayerZ", card.LayerZ},
                             {"InitPos", VectorJson(card.InitPos)},
                             {"InitRot", VectorJson(card.InitRot)},
                             {"IsEditorInstantiated", card.IsEditorInstantiated},
                             {"IsWildCard", card.IsWildCard},
                             {"FrozenCount", card.FrozenCount},
                             {"RemainingMoves", card.RemainingMoves}});
    return Json{{"LevelIndex", LevelIndex}, {"DeckSize", DeckSize}, {"Cards", cards}};
}

}  // namespace LevelEditors::SavingSystem
