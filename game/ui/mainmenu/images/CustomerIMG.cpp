/*
 * Picks the customer's picture once, on creation, from the player's current room.
 */
#include "game/ui/mainmenu/images/CustomerIMG.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/UIImage.h"
#include "game/progress/PlayerManager.h"

namespace UI::MainMenu::Images {

void CustomerIMG::OnCreate() {
    engine::UIImage* image = GetComponent<engine::UIImage>();
    if (!image || Customers.empty()) {
        engine::Log::Warning("The customer picture \"" + GetObject().Name + "\" has no picture to show");
        return;
    }
    const Core::PlayerManager* player = Core::PlayerManager::Instance;
    const int room = player ? player->GetCurrentMetaGame() : 1;
    // With three pictures, room 1 takes entry 0 and room 4 is clamped to 3 and takes entry 2. The
    // empty list has to be turned away above, as clamp needs an upper bound of at least 1.
    image->Sprite = Customers[static_cast<size_t>(std::clamp(room, 1, static_cast<int>(Customers.size())) - 1)];
}

}  // namespace UI::MainMenu::Images
