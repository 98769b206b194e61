#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/core/PersistentSingleton.h"
#include "game/progress/ItemData.h"
#include "game/progress/LivingRoomData.h"

namespace Core::MainMenu {
class RoomManager;
}
namespace Items {
class ItemUpgradeManager;
}
namespace Core::SavingSystems {
class IRoomRecordReader;
struct PlayerData;
}  // namespace Core::SavingSystems

namespace Core {

// The player's progress for the whole run: the level file to play next, the level number
// shown, the living room, gold, wild cards, discards and the record of every item slot in
// every room opened. Every change it stores is written to the player file at once.
// Created before the first scene from the template "Core/PlayerManager"; survives scene changes.
class PlayerManager : public PersistentSingleton<PlayerManager> {
public:
    static constexpr int FirstLevelIndex = 1;
    static constexpr int RewindLevelIndex = 12;
    static constexpr int LastLevelIndex = 55;
    static constexpr int MaxLivingRoomIndex = 3;
    static constexpr int FirstLivingRoomIndex = 1;
    // CurrentLivingRoom once the last room is finished.
    static constexpr int FinishedLivingRoomIndex = MaxLivingRoomIndex + 1;
    static constexpr int StartingGold = 400;
    static constexpr int StartingWildCards = 0;
    static constexpr int StartingDiscards = 1;
    static constexpr const char* TemplatePath = "Core/PlayerManager";

    // roomRecords reads the rooms and item slots of the room screen; without one, room
    // records are not kept (with a log line).
    explicit PlayerManager(std::shared_ptr<const SavingSystems::IRoomRecordReader> roomRecords);
    // Registers "Core/PlayerManager": an object "PlayerManager" with this component.
    static void RegisterTemplate(std::shared_ptr<const SavingSystems::IRoomRecordReader> roomRecords);

    // 1-based; 4 once the third room is finished.
    int CurrentLivingRoom = FirstLivingRoomIndex;

    int GetCurrentLevel() const { return _currentLevel; }
    int GetTotalLevelsPlayed() const { return _totalLevelsPlayed; }
    int GetGold() const { return _gold; }
    int GetWildCards() const { return _wildCards; }
    int GetDiscards() const { return _discards; }
    const std::vector<SavingSystems::LivingRoomData>& GetItems() const { return _playerItems; }
    // The room shown: CurrentLivingRoom, at most MaxLivingRoomIndex.
    int GetCurrentMetaGame() const;

    // Each set stores through SafeSet (never below 0; the largest int keeps the old value),
    // saves, then raises its channel. Adds and spends that would overflow an int count as the
    // largest int.
    void SetGold(int amount);  // also plays the gold sound, before the channel
    void AddGold(int amount);
    void SpendGold(int amount);
    void SetWildCards(int amount);
    void AddWildCard(int amount);  // then raises OnWildCardAdded(amount)
    void SpendWildCard(int amount);
    void SetDiscards(int amount);
    void AddDiscards(int amount);
    void SpendDiscards(int amount);

    // The tutorial plays with a stock of its own: while the stock is lent, the wild cards and
    // discards above change as usual but every save keeps them as they were when it was lent.
    void LendStock();
    bool IsStockLent() const { return _stockOnLoan.has_value(); }
    // Ends the loan with this stock and saves it (through the two sets above).
    void ReturnStock(int wildCards, int discards);
    // The stock as the player file keeps it.
    int GetSavedWildCards() const { return _stockOnLoan ? _stockOnLoan->WildCards : _wildCards; }
    int GetSavedDiscards() const { return _stockOnLoan ? _stockOnLoan->Discards : _discards; }

    // The new player's values; not saved.
    void CreatePlayer();
    // Next level file (55 rewinds to 12) and one more level played; saves.
    void LevelUp();
    // One room further while CurrentLivingRoom is at most 3; saves.
    void IncreaseCurrentRoom();
    // Takes the saved progress (the version is ignored) and raises OnPlayerLoaded; no save.
    void LoadPlayerFrom(const SavingSystems::PlayerData& playerData);

    // The record of item slot iD in the room shown; nothing when there is none.
    std::optional<SavingSystems::ItemData> GetCurrentRoomItem(int iD) const;
    // Stores the slot's level and variant in its record, then saves; nothing without a record.
    void LevelUpItem(const Items::ItemUpgradeManager* itemUpgradeManager);
    // Stores the slot's variant in its record, then saves; nothing without a record.
    void SelectItem(const Items::ItemUpgradeManager* itemUpgradeManager);
    // Appends the room's record with its slots as they stand; does not save.
    void AddNewLivingRoomToPlayer(const Core::MainMenu::RoomManager* room);

protected:
    // Claims the instance, loads the player file (a new player when there is none) and
    // subscribes for the whole run.
    void OnCreate() override;

private:
    void OnLevelSuccess();
    void OnRoomFinished();
    void OnNewLivingRoomAwoken(Core::MainMenu::RoomManager* room);
    void OnCardConvertedToCoins(int amount);
    void OnItemLeveled(Items::ItemUpgradeManager* itemUpgradeManager);
    void OnItemSelected(Items::ItemUpgradeManager* itemUpgradeManager);
    void OnSceneLoaded(const std::string& sceneName);

    void CopyFrom(const SavingSystems::PlayerData& playerData);
    SavingSystems::ItemData* FindCurrentRoomItem(int iD);
    bool HasRecordOf(const Core::MainMenu::RoomManager* room) const;
    // Adds a record for every slot of the room that its saved record lacks; whether it added one.
    bool CompleteRecordOf(const Core::MainMenu::RoomManager* room);
    // The slot's current record, or nothing (logged) when it cannot be read.
    std::optional<SavingSystems::ItemData> ReadSlot(const Items::ItemUpgradeManager* itemUpgradeManager) const;

    struct Stock {
        int WildCards = 0;
        int Discards = 0;
    };

    std::shared_ptr<const SavingSystems::IRoomRecordReader> _roomRecords;
    std::optional<Stock> _stockOnLoan;
    std::set<std::pair<int, int>> _reportedStrays;  // room and item of saved records the room no longer has
    int _currentLevel = FirstLevelIndex;
    int _totalLevelsPlayed = FirstLevelIndex;
    std::vector<SavingSystems::LivingRoomData> _playerItems;
    int _gold = StartingGold;
    int _wildCards = StartingWildCards;
    int _discards = StartingDiscards;
};

}  // namespace Core
