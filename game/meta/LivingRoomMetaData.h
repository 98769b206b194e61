#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {
class AnimatorController;
}

namespace Core::MainMenu {

// The authored description of one room: its template, its closing camera animation and its
// intro speeches, with the customer whose room it is.
struct LivingRoomMetaData {
    std::string Room;  // template path of the room (its RoomManager, slots and variants)
    std::shared_ptr<const engine::AnimatorController> CameraAnimatorController;  // reacts to "DoMetaEndAnim"
    std::vector<std::string> MetaIntroSpeechPrefabs;  // template paths, in the order shown; stored inactive
    std::string CustomerName;
    engine::Sprite CustomerPortrait;  // the end screens' customer picture
};

}  // namespace Core::MainMenu
