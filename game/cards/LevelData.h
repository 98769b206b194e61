#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace Cards {
class Card;
}

namespace LevelEditors::SavingSystem {

// One card laid out on the table, as a level file keeps it.
struct CardData {
    int TypeID = 0;  // 0 asks for a random numbered card
    int LayerZ = 0;
    glm::vec3 InitPos{0.0f};  // x and y are used; the resting z follows from the layer
    glm::vec3 InitRot{0.0f};  // face-up Euler angles, degrees
    bool IsEditorInstantiated = false;
    bool IsWildCard = false;
    int FrozenCount = 0;
    int RemainingMoves = 0;  // bomb cards only

    CardData() = default;
    // The record of a card as it lies now.
    explicit CardData(const Cards::Card& card);
    bool operator==(const CardData&) const = default;
};

// A level file: the deck's size and the cards on the table, in creation order.
struct LevelData {
    // Limits no real level comes near; content beyond them is left out or brought back with a
    // log line, so a damaged file cannot stall the table.
    static constexpr int MaxCards = 200;
    // Four times the largest level file; a larger one is refused unread.
    static constexpr std::size_t MaxFileSize = 1 << 18;
    static constexpr int MaxDeckSize = 200;
    static constexpr int MaxLayerZ = 200;
    static constexpr int MaxRemainingMoves = 999;
    // Farther than this from the table's middle a card could never be seen or reached.
    static constexpr float MaxDistance = 100.0f;

    int LevelIndex = 0;
    int DeckSize = 0;
    std::vector<CardData> Cards;

    LevelData() = default;
    LevelData(int levelIndex, int deckSize, std::vector<CardData> cards)
        : LevelIndex(levelIndex), DeckSize(deckSize), Cards(std::move(cards)) {}

    // Reads a level text. A text that is no level gives nothing and says why in `why`; a card
    // record that cannot be played (far off the table, an absurd layer, past MaxCards ...) is
    // left out and a counter out of range is brought within it, each with a log line naming
    // `source` and the record, and each also kept in `changed` when it is given.
    static std::optional<LevelData> Parse(const std::string& text, const std::string& source, std::string& why,
                                          std::vector<std::string>* changed = nullptr);
    // Why the reader would leave this card out, or nothing when it can be played; `where`
    // names the record in the answer.
    static std::optional<std::string> CardFault(const CardData& card, const std::string& where);
    // Everything Parse would leave out or bring within range if this level were written and
    // read back; empty when it reads back as it stands.
    std::vector<std::string> Problems() const;
    // The record in the members' order, positions and angles to two decimals.
    nlohmann::ordered_json ToJson() const;
};

}  // namespace LevelEditors::SavingSystem
