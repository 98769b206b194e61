/*
 * Turns purchase and room events into text lines on the given stream. The constructor subscribes
 * both handlers under one key and the destructor removes them by it, so the lines are written
 * exactly while the object lives. The stream is held by reference and must outlive it.
 */
#include "content/autoplay/AutoplayPurchaseLog.h"

#include "game/core/events/CoreEvents.h"
#include "game/core/events/MainMenuEvents.h"
#include "game/meta/ItemUpgradeManager.h"
#include "game/meta/RoomManager.h"
#include "game/progress/PlayerManager.h"

namespace content {

namespace {

int ShownRoom() { return Core::MainMenu::RoomManager::Instance ? Core::MainMenu::RoomManager::Instance->GetLivingRoomIndex() : 0; }

}  // namespace

AutoplayPurchaseLog::AutoplayPurchaseLog(std::ostream& out) : _out(out) {
    // Raised after the price is charged, so the gold is what is left.
    Core::MainMenu::Events::MainMenuEvents::OnItemUpgraded.Add(nullptr, Key, [this](Items::ItemUpgradeManager* slot) {
        const int level = slot->GetCurrentLevel();
        // The level has already gone up here, so the price paid sits one entry back: reaching
        // level 1 reads entry 0. A level past the end of the list is logged with price 0.
        const int price = level - 1 < static_cast<int>(slot->CostPerLevel.size()) ? slot->CostPerLevel[static_cast<size_t>(level - 1)] : 0;
        const int gold = Core::PlayerManager::Instance ? Core::PlayerManager::Instance->GetGold() : 0;
        _out << "bought room=" << ShownRoom() << " item=" << slot->GetID() << " level=" << level
             << " variant=" << slot->GetCurrentItemID() << " price=" << price << " gold=" << gold << std::endl;
    });
    Core::Events::CoreEvents::OnRoomFinished.Add(nullptr, Key, [this] { _out << "room finished " << ShownRoom() << std::endl; });
}

// The handlers capture this object, so they must not stay subscribed after it is gone.
AutoplayPurchaseLog::~AutoplayPurchaseLog() {
    Core::MainMenu::Events::MainMenuEvents::OnItemUpgraded.Remove(nullptr, Key);
    Core::Events::CoreEvents::OnRoomFinished.Remove(nullptr, Key);
}

}  // namespace content
