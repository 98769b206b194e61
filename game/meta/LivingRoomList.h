#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/meta/LivingRoomMetaData.h"

namespace Core::MainMenu {

// The room screen's catalogue of rooms: room i (1-based) is entry i - 1.
class LivingRoomList : public engine::Component {
public:
    static inline LivingRoomList* Instance = nullptr;

    std::vector<LivingRoomMetaData> LivingRoomMetaDatas;

    // The room's template path, or nothing (empty) past the catalogue; remembers the room handed out.
    std::string GetLivingRoomPrefab(int livingRoomId);
    // Of the room last handed out; valid after GetLivingRoomPrefab gave one in this scene.
    std::shared_ptr<const engine::AnimatorController> GetCurrentAnimatorController() const;
    std::vector<std::string> GetCurrentMetaIntroSpeeches() const;
    // The entry of the room last handed out; null before.
    const LivingRoomMetaData* GetCurrentMetaData() const;

protected:
    void OnCreate() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

private:
    int _currentRoom = 0;
};

}  // namespace Core::MainMenu
