#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Items {
class ItemUpgradeManager;
}

namespace Core::MainMenu {

// The root of a room: knows its item slots and the steps in which they go on offer, announces
// itself so the player's records are applied, restores the offer after that, tells when the
// room is finished, and shows or hides the slots' select buttons.
class RoomManager : public engine::Component {
public:
    static inline RoomManager* Instance = nullptr;

    int LivingRoomIndex = 1;  // 1-based, the room's place in the catalogue
    // Save order; the first slot decides about the intro speeches, the last one's step is the final step.
    std::vector<engine::Ref<Items::ItemUpgradeManager>> ItemsInRoom;

    int GetLivingRoomIndex() const { return LivingRoomIndex; }
    const std::vector<engine::Ref<Items::ItemUpgradeManager>>& GetItemsInRoom() const { return ItemsInRoom; }
    // 0 when no slot is at its top level, else the step of the last such slot in list order.
    int GetCurrentItemUnlockIndex() const;
    // True when no slot has this step or every slot of it is at its top level.
    bool GetAreItemsAtThisStepCompleted(int index) const;

    void StartEnablingSelectButtons();
    void StopEnablingSelectButtons();
    void DisableSelectButtons();
    bool IsSelectButtonsActive() const { return _isSelectButtonsActive; }

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    // Announces the room: the player manager applies the records and answers OnPlayerLivingRoomLoaded.
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnPlayerLivingRoomLoaded();
    void OnItemUpgraded(Items::ItemUpgradeManager* slot);
    void OnClickChangeItemsBut();
    void OnClickSelectItemButton(Items::ItemUpgradeManager* slot);
    // Shows the finished slots' select buttons, one per frame.
    engine::Routine EnableSelectButtons();

    engine::RoutineHandle _enablingSelectButtons;
    bool _isSelectButtonsActive = false;
};

}  // namespace Core::MainMenu
