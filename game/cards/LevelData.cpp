/*
 * Reads level layouts from JSON, checks them and writes them back. Parse treats faults by weight:
 * a broken level record fails the whole level, a broken card record is left out, and a deck size
 * or move count out of range is pulled to the nearest limit. What it changes is logged and, if
 * asked for, returned as lines of text. CardFault holds the card rules that reading and Problems
 * share, while ToJson writes the same member names that the reader looks up.
 */
#include "game/cards/LevelData.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/JsonText.h"
#include "engine/platform/Log.h"
#include "game/cards/Card.h"
#include "game/cards/CardList.h"
#include "game/cards/components/bomb/BombCardCounter.h"
#include "game/progress/JsonRecord.h"

namespace LevelEditors::SavingSystem {

namespace {

using Json = nlohmann::ordered_json;
using Core::SavingSystems::JsonRecord;

// Type ids count from 0, so the last valid one is one less than the catalogue's size.
constexpr int HighestTypeID = Cards::CardList::CatalogueSize - 1;

bool ReadBool(const Json& record, const char* member, const std::string& where) {
    auto it = record.find(member);
    // A missing member means false, while one of the wrong kind, such as 1 or "true", is an error.
    if (it == record.end()) return false;
    if (!it->is_boolean()) throw JsonRecord::Error(where + "." + member + " is not true or false");
    return it->get<bool>();
}

float ReadFloat(const Json& value, const std::string& name) {
    if (!value.is_number()) throw JsonRecord::Error(name + " is not a number");
    float number = value.get<float>();
    // A number such as 1e39 is valid JSON but too large for a float, so the check comes after the
    // conversion.
    if (!std::isfinite(number)) throw JsonRecord::Error(name + " is not a finite number");
    return number;
}

glm::vec3 ReadVector(const Json& record, const char* member, const std::string& where) {
    // Axes that the record leaves out stay 0: {"x": 2} reads as (2, 0, 0).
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
    // The rules run after all members are read. RemainingMoves is not among them, as Parse
    // corrects it instead of dropping the card.
    if (std::optional<std::string> fault = LevelData::CardFault(card, where)) throw JsonRecord::Error(*fault);
    return card;
}

std::string OutOfRange(const std::string& name, int value, int lowest, int highest) {
    return name + " " + std::to_string(value) + " is out of range (" + std::to_string(lowest) + " to " +
           std::to_string(highest) + ")";
}

// Logs what the reader changed, and keeps it for a caller who asked.
void Report(const std::string& line, std::vector<std::string>* changed) {
    engine::Log::Warning(line);
    if (changed) changed->push_back(line);
}

void KeepWithin(int& value, int lowest, int highest, const std::string& name, std::vector<std::string>* changed) {
    // A value of -2 with limits 0 and 10 becomes 0, and 12 becomes 10; a value within the limits
    // is left alone without a report.
    const int kept = std::clamp(value, lowest, highest);
    if (kept == value) return;
    // Reported before the assignment, so the line can name both the old value and the one used.
    Report(OutOfRange(name, value, lowest, highest) + "; using " + std::to_string(kept), changed);
    value = kept;
}

// Two decimals are all a layout needs, and they keep the files short; adding 0 turns a minus
// zero into zero.
double Tidy(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0 + 0.0; }

// Saving rounds to hundredths: 1.23456 is written as 1.23, and -0.001 as 0.
Json VectorJson(const glm::vec3& v) { return Json{{"x", Tidy(v.x)}, {"y", Tidy(v.y)}, {"z", Tidy(v.z)}}; }

}  // namespace

// The saved type comes from the card's editor type, whereas the wild flag is judged by its type id
// in play.
CardData::CardData(const Cards::Card& card)
    : TypeID(static_cast<int>(card.CardEditorType)),
      LayerZ(card.LayerZ),
      InitPos(card.GetInitPosForLevelSave()),
      InitRot(card.GetInitRotForLevelSave()),
      IsEditorInstantiated(card.IsEditorInstantiated),
      IsWildCard(card.TypeID == Cards::CardList::WildCardID),
      FrozenCount(card.FrozenCount) {
    // Other cards, and a bomb card without a counter, keep the default number of moves.
    if (card.CardEditorType == Cards::CardEditorType::BombCard)
        if (auto* counter = card.GetComponent<Cards::CardComponents::BombCards::BombCardCounter>())
            RemainingMoves = counter->GetRemainingMoves();
}

// Returns the first fault found, so a card with several faults names one at a time; the prefix in
// where tells which card it is.
std::optional<std::string> LevelData::CardFault(const CardData& card, const std::string& where) {
    if (card.TypeID < 0 || card.TypeID > HighestTypeID)
        return where + ".TypeID " + std::to_string(card.TypeID) + " is no card type (0 to " +
               std::to_string(HighestTypeID) + ")";
    if (card.FrozenCount < 0) return where + ".FrozenCount " + std::to_string(card.FrozenCount) + " is below 0";
    if (card.LayerZ < 0 || card.LayerZ > MaxLayerZ)
        return where + ".LayerZ " + std::to_string(card.LayerZ) + " is not a layer (0 to " + std::to_string(MaxLayerZ) +
               ")";
    // Distance is measured on x and y separately, in both directions; z and the rotation have no
    // limit here.
    if (std::abs(card.InitPos.x) > MaxDistance || std::abs(card.InitPos.y) > MaxDistance)
        return where + ".InitPos (" + std::to_string(card.InitPos.x) + ", " + std::to_string(card.InitPos.y) +
               ") lies far outside the table";
    return std::nullopt;
}

std::vector<std::string> LevelData::Problems() const {
    std::vector<std::string> problems;
    // Problems changes nothing and gathers its findings in a list, unlike Parse, which repairs or
    // leaves out.
    if (Cards.size() > static_cast<size_t>(MaxCards))
        problems.push_back(std::to_string(Cards.size()) + " cards are more than " + std::to_string(MaxCards));
    for (size_t i = 0; i < Cards.size(); ++i) {
        const std::string where = "Cards[" + std::to_string(i) + "]";
        if (std::optional<std::string> fault = CardFault(Cards[i], where)) problems.push_back(*fault);
        // Checked apart from CardFault, so one card can add two lines to the list.
        if (Cards[i].RemainingMoves < 0 || Cards[i].RemainingMoves > MaxRemainingMoves)
            problems.push_back(OutOfRange(where + ".RemainingMoves", Cards[i].RemainingMoves, 0, MaxRemainingMoves));
    }
    if (DeckSize < 0 || DeckSize > MaxDeckSize) problems.push_back(OutOfRange("DeckSize", DeckSize, 0, MaxDeckSize));
    return problems;
}

std::optional<LevelData> LevelData::Parse(const std::string& text, const std::string& source, std::string& why,
                                          std::vector<std::string>* changed) {
    // Text that cannot be parsed ends here with no level; the parser was handed why for the
    // reason.
    std::optional<Json> parsed = engine::JsonText::Parse(text, why);
    if (!parsed) return std::nullopt;
    const Json& root = *parsed;
    LevelData level;
    try {
        JsonRecord record(root, "the level");
        level.LevelIndex = record.Int("LevelIndex", 0);
        level.DeckSize = record.Int("DeckSize", 0);
        auto cards = root.find("Cards");
        // A level without Cards is accepted and has none, but a Cards member of another kind fails
        // the level.
        if (cards != root.end() && !cards->is_array()) throw JsonRecord::Error("Cards is not a list");
        const size_t count = cards == root.end() ? 0 : cards->size();
        // The excess is reported once as a number, not card by card; those records are not read at
        // all.
        if (count > MaxCards)
            Report(source + ": " + std::to_string(count - MaxCards) + " card records after the first " +
                       std::to_string(MaxCards) + " are left out",
                   changed);
        for (size_t i = 0; i < std::min<size_t>(count, MaxCards); ++i) {
            // The index is the record's place in the file, so messages stay right even after
            // earlier records were left out.
            const std::string where = "Cards[" + std::to_string(i) + "]";
            // The inner catch keeps one bad record from reaching the outer one, which would give
            // up the whole level.
            try {
                CardData card = ReadCard((*cards)[i], where);
                // Done after ReadCard has accepted the card, so no correction is reported for a
                // record that is then left out.
                KeepWithin(card.RemainingMoves, 0, MaxRemainingMoves, source + ": " + where + ".RemainingMoves",
                           changed);
                level.Cards.push_back(card);
            } catch (const JsonRecord::Error& e) {
                Report(source + ": card record left out, " + e.what(), changed);
            }
        }
    } catch (const JsonRecord::Error& e) {
        why = e.what();
        return std::nullopt;
    }
    // A deck size out of range does not fail the level. LevelIndex is taken as it stands.
    KeepWithin(level.DeckSize, 0, MaxDeckSize, source + ": DeckSize", changed);
    return level;
}

// The ordered JSON type keeps members in the order written here, so saved levels have a steady
// layout.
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
