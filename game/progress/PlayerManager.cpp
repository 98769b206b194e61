/*
 * Holds the running player's progress and answers game events by changing it and saving. OnCreate
 * loads the file or takes the new player's values, then subscribes; from there events reach the
 * private handlers, which mostly pass them on to the public methods. This class and SavingSystem
 * call each other: a save reads the getters through Instance, and a load comes back in through
 * LoadPlayerFrom. Rooms and slots on screen are read through _roomRecords and matched to stored
 * records by room index and item type ID.
 */
#include "game/progress/PlayerManager.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/common/CorvaneExtensionMethods.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/MainMenuEvents.h"
#include "game/progress/IRoomRecordReader.h"
#include "game/progress/PlayerData.h"
#include "game/progress/SavingSystem.h"

namespace Core {

using Core::Events::CoreEvents;
using SavingSystems::ItemData;
using SavingSystems::SavingSystem;

namespace {

// The first record of item iD in the first record of the room; null when either is missing.
template <class Rooms>
auto* FindItem(Rooms& rooms, int livingRoomIndex, int iD) {
    // The type follows the container, so const rooms give a pointer to const and one body serves
    // both callers. decltype does not run front(), so an empty list does no harm here.
    decltype(&rooms.front().ItemDatas.front()) found = nullptr;
    auto room = std::find_if(rooms.begin(), rooms.end(), [&](auto& r) { return r.LivingRoomIndex == livingRoomIndex; });
    if (room == rooms.end()) return found;
    auto item = std::find_if(room->ItemDatas.begin(), room->ItemDatas.end(), [&](auto& i) { return i.ItemTypeID == iD; });
    if (item != room->ItemDatas.end()) found = &*item;
    return found;
}

}  // namespace

PlayerManager::PlayerManager(std::shared_ptr<const SavingSystems::IRoomRecordReader> roomRecords)
    : _roomRecords(std::move(roomRecords)) {}

void PlayerManager::RegisterTemplate(std::shared_ptr<const SavingSystems::IRoomRecordReader> roomRecords) {
    // The lambda keeps its own share of the reader, so the reader lives at least as long as the
    // registered template.
    engine::TemplateRegistry::Register(TemplatePath, [roomRecords](engine::World& world) -> engine::SceneObject& {
        auto& object = world.CreateObject("PlayerManager");
        object.AddComponent<PlayerManager>(roomRecords);
        return object;
    });
}

void PlayerManager::OnCreate() {
    // The claim comes first because LoadPlayer works through Instance and gives up when it is
    // null. An object that fails the claim must not subscribe, or each event would be handled
    // twice.
    if (!ClaimInstance()) return;
    // LoadPlayer also returns false when the record was rejected as damaged, and the run then
    // starts with a new player.
    if (!SavingSystem::LoadPlayer()) CreatePlayer();
    GetWorld().SceneLoaded.AddListener(this, &PlayerManager::OnSceneLoaded);
    CoreEvents::OnLevelSuccess.AddListener(this, &PlayerManager::OnLevelSuccess);
    CoreEvents::OnRoomFinished.AddListener(this, &PlayerManager::OnRoomFinished);
    CoreEvents::OnNewLivingRoomAwoken.AddListener(this, &PlayerManager::OnNewLivingRoomAwoken);
    Cards::Events::CardEvents::OnCardConvertedToCoins.AddListener(this, &PlayerManager::OnCardConvertedToCoins);
    Core::MainMenu::Events::MainMenuEvents::OnItemUpgraded.AddListener(this, &PlayerManager::OnItemLeveled);
    Core::MainMenu::Events::MainMenuEvents::OnItemSelected.AddListener(this, &PlayerManager::OnItemSelected);
}

// After the last room CurrentLivingRoom is 4, which has no room of its own; room 3 stays on show
// and its items can still be found.
int PlayerManager::GetCurrentMetaGame() const { return std::min(CurrentLivingRoom, MaxLivingRoomIndex); }

void PlayerManager::SetGold(int amount) {
    // SafeSet may keep the old value, so the event passes _gold and not amount. The save and the
    // event follow even when nothing changed; the wild card and discard setters work the same way.
    CorvaneExtensionMethods::SafeSet(_gold, amount, _gold);
    SavingSystem::SavePlayer();
    if (SoundManager::Instance) SoundManager::Instance->PlaySFX(Sounds::GoldIncomeSFX);
    CoreEvents::OnPlayerGoldSet.Invoke(_gold);
}
void PlayerManager::AddGold(int amount) { SetGold(CorvaneExtensionMethods::SaturatingSum(_gold, amount)); }
// Widened to 64 bits before the sign changes, because the smallest int cannot be negated in 32
// bits. Spending 50 of 30 passes -20 to SetGold, where SafeSet's lower bound applies.
void PlayerManager::SpendGold(int amount) { SetGold(CorvaneExtensionMethods::SaturatingSum(_gold, -int64_t{amount})); }

void PlayerManager::SetWildCards(int amount) {
    CorvaneExtensionMethods::SafeSet(_wildCards, amount, _wildCards);
    SavingSystem::SavePlayer();
    CoreEvents::OnRemainingWildCardSet.Invoke(_wildCards);
}
void PlayerManager::AddWildCard(int amount) {
    SetWildCards(CorvaneExtensionMethods::SaturatingSum(_wildCards, amount));
    // Listeners get the new total first, from SetWildCards, and then the amount asked for.
    CoreEvents::OnWildCardAdded.Invoke(amount);
}
void PlayerManager::SpendWildCard(int amount) { SetWildCards(CorvaneExtensionMethods::SaturatingSum(_wildCards, -int64_t{amount})); }

void PlayerManager::SetDiscards(int amount) {
    CorvaneExtensionMethods::SafeSet(_discards, amount, _discards);
    SavingSystem::SavePlayer();
    CoreEvents::OnRemainingDiscardSet.Invoke(_discards);
}
void PlayerManager::AddDiscards(int amount) { SetDiscards(CorvaneExtensionMethods::SaturatingSum(_discards, amount)); }
void PlayerManager::SpendDiscards(int amount) { SetDiscards(CorvaneExtensionMethods::SaturatingSum(_discards, -int64_t{amount})); }

// Copies the amounts as they stand, so it must run before the tutorial's stock is set; a second
// call during a loan would replace the kept amounts.
void PlayerManager::LendStock() { _stockOnLoan = Stock{_wildCards, _discards}; }

void PlayerManager::ReturnStock(int wildCards, int discards) {
    // The loan has to end first: both setters save at once, and with the loan still in place they
    // would write the lent amounts instead of the new ones.
    _stockOnLoan.reset();
    SetWildCards(wildCards);
    SetDiscards(discards);
}

// Uses CopyFrom and not LoadPlayerFrom, so OnPlayerLoaded is not raised for a new player.
void PlayerManager::CreatePlayer() { CopyFrom(SavingSystems::PlayerData{}); }

void PlayerManager::LevelUp() {
    // After level 55 comes 12, so levels 1 to 11 are not repeated, while the total counts on: a
    // new player who finishes 55 has level 12 and a total of 56. The test is for equality and
    // relies on the level never being above 55, which BringIntoRange ensures for loaded files.
    _currentLevel = _currentLevel == LastLevelIndex ? RewindLevelIndex : _currentLevel + 1;
    _totalLevelsPlayed = CorvaneExtensionMethods::SaturatingSum(_totalLevelsPlayed, 1);
    SavingSystem::SavePlayer();
}

void PlayerManager::IncreaseCurrentRoom() {
    // Room 3 moves on to 4, the finished mark; at 4 nothing changes and nothing is saved.
    if (CurrentLivingRoom > MaxLivingRoomIndex) return;
    ++CurrentLivingRoom;
    SavingSystem::SavePlayer();
}

void PlayerManager::LoadPlayerFrom(const SavingSystems::PlayerData& playerData) {
    CopyFrom(playerData);
    CoreEvents::OnPlayerLoaded.Invoke();
}

// Writes the fields directly instead of using the setters, so loading causes no save, sound or
// amount event. A new saved field needs a line here as well as in PlayerData's constructor, ToJson
// and FromRecord.
void PlayerManager::CopyFrom(const SavingSystems::PlayerData& playerData) {
    _currentLevel = playerData.CurrentLevel;
    _playerItems = playerData.PlayerItems;
    CurrentLivingRoom = playerData.CurrentLivingRoom;
    _gold = playerData.Gold;
    _wildCards = playerData.WildCards;
    _discards = playerData.Discards;
    _totalLevelsPlayed = playerData.TotalLevelsPlayed;
}

std::optional<ItemData> PlayerManager::GetCurrentRoomItem(int iD) const {
    if (const ItemData* item = FindItem(_playerItems, GetCurrentMetaGame(), iD)) return *item;
    return std::nullopt;
}

// The pointer reaches into _playerItems and may dangle once a room or item record is added, so use
// it at once and do not keep it.
ItemData* PlayerManager::FindCurrentRoomItem(int iD) { return FindItem(_playerItems, GetCurrentMetaGame(), iD); }

std::optional<ItemData> PlayerManager::ReadSlot(const Items::ItemUpgradeManager* itemUpgradeManager) const {
    if (!itemUpgradeManager) return std::nullopt;
    if (!_roomRecords) {
        engine::Log::Error("The player manager has no room reader; the item is not recorded");
        return std::nullopt;
    }
    return _roomRecords->RecordOf(itemUpgradeManager);
}

// The slot must already have its new level and variant when this runs, since both are read from it
// here. The record is looked up in the room shown, whichever room the slot belongs to.
void PlayerManager::LevelUpItem(const Items::ItemUpgradeManager* itemUpgradeManager) {
    auto slot = ReadSlot(itemUpgradeManager);
    if (!slot) return;
    ItemData* record = FindCurrentRoomItem(slot->ItemTypeID);
    if (!record) return;
    record->CurrentLevel = slot->CurrentLevel;
    record->CurrentItemID = slot->CurrentItemID;
    SavingSystem::SavePlayer();
}

void PlayerManager::SelectItem(const Items::ItemUpgradeManager* itemUpgradeManager) {
    auto slot = ReadSlot(itemUpgradeManager);
    if (!slot) return;
    ItemData* record = FindCurrentRoomItem(slot->ItemTypeID);
    if (!record) return;
    record->CurrentItemID = slot->CurrentItemID;
    SavingSystem::SavePlayer();
}

// Does not look for an earlier record of the room. Callers check with HasRecordOf first, because
// lookups stop at the first match and would not reach a second record.
void PlayerManager::AddNewLivingRoomToPlayer(const Core::MainMenu::RoomManager* room) {
    if (!room) return;
    if (!_roomRecords) {
        engine::Log::Error("The player manager has no room reader; the room is not recorded");
        return;
    }
    _playerItems.push_back(_roomRecords->RecordOf(room));
}

void PlayerManager::OnLevelSuccess() {
    // Raised before the level changes, so listeners still read the finished level from
    // GetCurrentLevel.
    CoreEvents::OnLevelSuccessPreLevelUp.Invoke();
    LevelUp();
}

void PlayerManager::OnRoomFinished() { IncreaseCurrentRoom(); }

void PlayerManager::OnNewLivingRoomAwoken(Core::MainMenu::RoomManager* room) {
    if (!room) return;
    if (HasRecordOf(room)) {
        // Missing records are added before the event, so a listener that looks up a new slot finds
        // one. The file is written only if something was added.
        if (CompleteRecordOf(room)) SavingSystem::SavePlayer();
        CoreEvents::LoadPlayerItems.Invoke();
    } else {
        CoreEvents::LoadDefaultItems.Invoke();
        AddNewLivingRoomToPlayer(room);  // read after the defaults, so it holds the starting values
        SavingSystem::SavePlayer();
    }
    CoreEvents::OnPlayerLivingRoomLoaded.Invoke();
}

bool PlayerManager::HasRecordOf(const Core::MainMenu::RoomManager* room) const {
    // Without a reader no room counts as recorded: it gets the default items each time, and
    // AddNewLivingRoomToPlayer logs why nothing is kept.
    if (!_roomRecords) return false;
    const int index = _roomRecords->RecordOf(room).LivingRoomIndex;
    return std::any_of(_playerItems.begin(), _playerItems.end(), [&](const auto& r) { return r.LivingRoomIndex == index; });
}

// Call only after HasRecordOf returned true, since the reader and the stored room are used here
// without a check. With items 1, 2 and 3 in the room and 1, 2 and 9 stored, 9 stays with a
// warning, 3 is appended and the result is true. Appending is enough because items are found by
// ID, not by position.
bool PlayerManager::CompleteRecordOf(const Core::MainMenu::RoomManager* room) {
    const SavingSystems::LivingRoomData live = _roomRecords->RecordOf(room);
    auto stored = std::find_if(_playerItems.begin(), _playerItems.end(),
                               [&](const auto& r) { return r.LivingRoomIndex == live.LivingRoomIndex; });
    auto has = [](const SavingSystems::LivingRoomData& record, int iD) {
        return std::any_of(record.ItemDatas.begin(), record.ItemDatas.end(), [&](const ItemData& i) { return i.ItemTypeID == iD; });
    };
    const std::string where = "room " + std::to_string(live.LivingRoomIndex);
    // The insert succeeds only for a new pair of room and item, so each stray is logged once per
    // manager however often the room is entered.
    for (const ItemData& kept : stored->ItemDatas)
        if (!has(live, kept.ItemTypeID) && _reportedStrays.insert({live.LivingRoomIndex, kept.ItemTypeID}).second)
            engine::Log::Warning("The saved item " + std::to_string(kept.ItemTypeID) + " of " + where +
                                 " is no longer in the room; its record is kept as it is");
    bool added = false;
    for (const ItemData& slot : live.ItemDatas) {
        if (has(*stored, slot.ItemTypeID)) continue;
        // A slot new to the room since the save: without a record its purchases would be charged and lost.
        engine::Log::Info("The item " + std::to_string(slot.ItemTypeID) + " of " + where + " has no saved record yet; one is added");
        stored->ItemDatas.push_back(slot);
        added = true;
    }
    return added;
}

void PlayerManager::OnCardConvertedToCoins(int amount) { AddGold(amount); }
void PlayerManager::OnItemLeveled(Items::ItemUpgradeManager* itemUpgradeManager) { LevelUpItem(itemUpgradeManager); }
void PlayerManager::OnItemSelected(Items::ItemUpgradeManager* itemUpgradeManager) { SelectItem(itemUpgradeManager); }

void PlayerManager::OnSceneLoaded(const std::string& sceneName) {
    // A new player's values, which CreatePlayer leaves unsaved, can reach the file here before any
    // progress is made.
    if (sceneName == GameManager::MainMenuSceneName || sceneName == GameManager::MainMenuNoMetaSceneName) SavingSystem::SavePlayer();
}

}  // namespace Core
