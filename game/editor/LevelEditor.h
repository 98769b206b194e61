#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Channel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "game/cards/LevelData.h"
#include "game/editor/EditHistory.h"

namespace Cards {
class Card;
}

namespace LevelEditors {

// The level being edited and every edit a designer makes to it. The level record is what is
// edited; the table shows it with real cards made from the card templates, as the level scene
// would lay them out, darkened where the game's own cover computation says the deal leaves them
// covered (face down). Cards are named by their place in the record (creation order).
class LevelEditor : public engine::Component {
public:
    static inline LevelEditor* Instance = nullptr;

    // A new bomb counts this many moves until the designer says otherwise.
    static constexpr int DefaultBombMoves = 20;
    static constexpr int MaxFrozenCount = 2;
    static constexpr engine::Color CoveredTint{0.4f, 0.4f, 0.45f, 1.0f};

    // Authored in the scene: the card templates, as the level driver has them.
    std::string CardPrefab;
    std::string WildCardPrefab;
    std::string HammerCardPrefab;
    std::string BombCardPrefab;
    std::string AscendingCardPrefab;
    std::string DescendingCardPrefab;

    // Raised after every change of the level (an edit, undo, redo, opening), for the panels.
    engine::Channel<> OnLevelChanged;

    // Lays the level out afresh; nothing to undo and nothing unsaved afterwards. `reasons` say
    // what was wrong with the file it came from, if anything.
    void Open(int levelIndex, const SavingSystem::LevelData& level, std::vector<std::string> reasons = {});
    const SavingSystem::LevelData& Level() const { return _level; }
    const std::vector<std::string>& Reasons() const { return _reasons; }
    std::size_t CardCount() const { return _level.Cards.size(); }
    // The card showing record `index`; null when there is none.
    Cards::Card* CardAt(std::size_t index) const;
    std::optional<std::size_t> IndexOf(const Cards::Card* card) const;
    // Whether the deal leaves card `index` covered, by the game's own cover computation.
    bool IsCovered(std::size_t index) const;
    // Why the level cannot be saved as it stands (what the game's reader would change); empty
    // when it can.
    std::vector<std::string> Problems() const { return _level.Problems(); }

    // --- edits, each one step of undo
    // A card of the type (0 random, 1..16) resting at the point on top of what it lies on;
    // answers its index.
    std::optional<std::size_t> AddCard(int typeID, int frozenCount, glm::vec2 at);
    void MoveCard(std::size_t index, glm::vec2 to);
    // Turns the card about the table's normal; angles stay within -180..180.
    void TurnCard(std::size_t index, float degrees);
    void ChangeLayer(std::size_t index, int by);
    void RemoveCard(std::size_t index);
    void SetFrozenCount(std::size_t index, int frozenCount);
    void SetRemainingMoves(std::size_t index, int remainingMoves);
    void SetDeckSize(int deckSize);

    // Moves the card's picture with the pointer, in front of the others, without an edit.
    void CarryCard(std::size_t index, glm::vec2 at);
    // Puts a carried card back where its record says.
    void PutBack(std::size_t index);

    bool Undo();
    bool Redo();
    bool CanUndo() const { return _history.CanUndo(); }
    bool CanRedo() const { return _history.CanRedo(); }
    bool HasUnsavedEdits() const { return _unsaved; }
    void MarkSaved();

    // The record as a level file keeps it: the kind, flags and counter as CardData(card) takes
    // them from the card, the pose normalised the way the shipped files are (z from the layer,
    // face up, a tilt within -180..180, two decimals).
    static SavingSystem::CardData Normalised(SavingSystem::CardData record);

protected:
    void OnCreate() override { Instance = this; }
    void OnDestroy() override;

private:
    enum class Place { Changes, Stays };

    bool Valid(std::size_t index) const { return index < _level.Cards.size(); }
    // One edit of one card's record, its pose normalised; whether it moves the card on the table
    // decides the notice.
    void EditCard(std::size_t index, Place place, const std::function<void(SavingSystem::CardData&)>& change);
    void BeginEdit();
    void Changed();
    // Replaces the table's cards with those of the record and works out the covers.
    void LayOut();
    Cards::Card* MakeCard(const SavingSystem::CardData& record);
    const std::string& PrefabFor(const SavingSystem::CardData& record) const;
    void ShowCovers();
    void Reload(const SavingSystem::LevelData& level);
    int LayerOnTopAt(const Cards::Card& card) const;

    int _levelIndex = 0;
    SavingSystem::LevelData _level;
    std::vector<std::string> _reasons;
    std::vector<engine::Ref<Cards::Card>> _cards;
    EditHistory _history;
    bool _unsaved = false;
};

}  // namespace LevelEditors
