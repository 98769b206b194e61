#pragma once
#include <cmath>
#include <limits>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "tools/levels/LevelRecord.h"

namespace LevelTools {

// Reads and writes level files. Reading follows the game: a missing key leaves its field at
// zero, unknown keys are ignored; a value of the wrong kind makes the whole file unreadable.
class LevelFile {
public:
    static std::optional<LevelRecord> Parse(const std::string& text, const std::string& name) {
        const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
        if (root.is_discarded() || !root.is_object()) {
            engine::Log::Error("Level file " + name + " is not a JSON object");
            return std::nullopt;
        }
        Reader reader{name};
        LevelRecord level;
        reader.Int(root, "LevelIndex", level.LevelIndex);
        reader.Int(root, "DeckSize", level.DeckSize);
        if (root.contains("Cards")) {
            const nlohmann::json& cards = root["Cards"];
            if (!cards.is_array()) reader.Fail("Cards", "an array");
            for (size_t i = 0; reader.Ok && i < cards.size(); ++i) {
                if (!cards[i].is_object()) {
                    reader.Fail("Cards[" + std::to_string(i) + "]", "an object");
                    break;
                }
                level.Cards.push_back(reader.Card(cards[i]));
            }
        }
        if (!reader.Ok) return std::nullopt;
        return level;
    }

    static std::optional<LevelRecord> Read(const std::string& path) {
        std::ifstream in(path);
        if (!in) {
            engine::Log::Error("Level file " + path + " cannot be opened");
            return std::nullopt;
        }
        std::stringstream text;
        text << in.rdbuf();
        return Parse(text.str(), path);
    }

    // Pretty-printed with two spaces, keys in the order of the records.
    static std::string Write(const LevelRecord& level) {
        nlohmann::ordered_json root;
        root["LevelIndex"] = level.LevelIndex;
        root["DeckSize"] = level.DeckSize;
        root["Cards"] = nlohmann::ordered_json::array();
        for (const CardRecord& card : level.Cards) {
            nlohmann::ordered_json entry;
            entry["TypeID"] = card.TypeID;
            entry["LayerZ"] = card.LayerZ;
            entry["InitPos"] = Vector(card.InitPos);
            entry["InitRot"] = Vector(card.InitRot);
            entry["IsEditorInstantiated"] = card.IsEditorInstantiated;
            entry["IsWildCard"] = card.IsWildCard;
            entry["FrozenCount"] = card.FrozenCount;
            entry["RemainingMoves"] = card.RemainingMoves;
            root["Cards"].push_back(std::move(entry));
        }
        return root.dump(2) + "\n";
    }

    static bool Save(const std::string& path, const LevelRecord& level) {
        std::ofstream out(path, std::ios::trunc);
        out << Write(level);
        if (!out) engine::Log::Error("Level file " + path + " cannot be written");
        return static_cast<bool>(out);
    }

private:
    // Two decimals are all a layout needs; the rounding also keeps the text short.
    static double Tidy(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0 + 0.0; }

    static nlohmann::ordered_json Vector(const glm::vec3& v) {
        nlohmann::ordered_json out;
        out["x"] = Tidy(v.x);
        out["y"] = Tidy(v.y);
        out["z"] = Tidy(v.z);
        return out;
    }

    struct Reader {
        std::string Name;
        bool Ok = true;

        void Fail(const std::string& key, const std::string& expected) {
            if (Ok) engine::Log::Error("Level file " + Name + ": " + key + " is not " + expected);
            Ok = false;
        }
        void Int(const nlohmann::json& object, const char* key, int& field) {
            if (!object.contains(key)) return;
            const nlohmann::json& v = object[key];
            if (!v.is_number_integer() || v.get<long long>() < std::numeric_limits<int>::min() ||
                v.get<long long>() > std::numeric_limits<int>::max())
                return Fail(key, "a whole number");
            field = v.get<int>();
        }
        void Bool(const nlohmann::json& object, const char* key, bool& field) {
            if (!object.contains(key)) return;
            if (!object[key].is_boolean()) return Fail(key, "true or false");
            field = object[key].get<bool>();
        }
        void Float(const nlohmann::json& object, const char* key, float& field) {
            if (!object.contains(key)) return;
            if (!object[key].is_number() || !std::isfinite(object[key].get<double>())) return Fail(key, "a number");
            field = object[key].get<float>();
        }
        void Vector(const nlohmann::json& object, const char* key, glm::vec3& field) {
            if (!object.contains(key)) return;
            const nlohmann::json& v = object[key];
            if (!v.is_object()) return Fail(key, "an object with x, y and z");
            Float(v, "x", field.x);
            Float(v, "y", field.y);
            Float(v, "z", field.z);
        }
        CardRecord Card(const nlohmann::json& object) {
            CardRecord card;
            Int(object, "TypeID", card.TypeID);
            Int(object, "LayerZ", card.LayerZ);
            Vector(object, "InitPos", card.InitPos);
            Vector(object, "InitRot", card.InitRot);
            Bool(object, "IsEditorInstantiated", card.IsEditorInstantiated);
            Bool(object, "IsWildCard", card.IsWildCard);
            Int(object, "FrozenCount", card.FrozenCount);
            Int(object, "RemainingMoves", card.RemainingMoves);
            return card;
        }
    };
};

}  // namespace LevelTools
