#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/cards/LevelFailReason.h"

namespace LevelEditors::SavingSystem {
struct CardData;
}

namespace Cards {

// The level scene's driver: before the first frame it reads the level file, makes every card of
// it from the template of its kind, tells the card manager the deck's size and starts the level
// and its music. It also ends the level: an empty table starts the success animations, their
// end pays the level's gold, and a confirmed restart or a bomb fails the level, whichever comes
// first: later ends are not raised. A level file without a single card is won as soon as its
// deal is over.
class LevelManager : public engine::Component {
public:
    static constexpr int GoldPerLevel = 400;
    static constexpr const char* LevelSavePath = "SavedLevels/";
    static constexpr const char* LevelName = "Level";
    // A level file to play instead of the player's current level (0: none), set once per run.
    static inline int LevelOverride = 0;

    std::string CardPrefab;
    std::string WildCardPrefab;
    std::string HammerCardPrefab;
    std::string BombCardPrefab;
    std::string AscendingCardPrefab;
    std::string DescendingCardPrefab;

    // "SavedLevels/Level" and the number of the level to play.
    static std::string GetSavedLevelPath();
    static void StartLevel();
    // Makes the level's cards and starts it; false (logged, nothing made, nothing raised) when
    // the level file is missing or is no level.
    bool LoadLevel();

    // Fails the level (a bomb that reaches 0): through the scene's driver, which ends a level
    // once, or at once when no level is being driven.
    static void FailLevel(LevelFailReason reason);
    // Why the level was lost; meaningful once it has failed.
    LevelFailReason GetFailReason() const { return _failReason; }
    // Neither won, being won nor lost yet.
    bool IsInPlay() const { return _end == End::None; }

    void OnNoCardLeftInTable();
    void OnCardDeliveringFinished();
    void OnClickRestartYes();
    void OnClickNoMovesRestart();
    void OnLeaveLevel();
    void OnAllEndingAnimsFinished();

protected:
    // Listens for the level's end while active.
    void OnActivate() override;
    void OnDeactivate() override;
    // Loads the level, then plays the in-game music.
    void OnStart() override;

private:
    // The template of a wild, hammer, bomb, ascending or descending card; null for a numbered one.
    const std::string* SpecialPrefabFor(const LevelEditors::SavingSystem::CardData& record) const;
    void CreateCard(const LevelEditors::SavingSystem::CardData& record);

    // A level ends once: the first of a win and a fail is the end everyone hears of.
    enum class End { None, Winning, Won, Failed };
    void EndWithFail(LevelFailReason reason);

    bool _isEmptyLevel = false;
    End _end = End::None;
    LevelFailReason _failReason = LevelFailReason::Restarted;
};

}  // namespace Cards
