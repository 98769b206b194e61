/*
 * Puts the wild card face of the active catalogue on its own image at creation.
 */
#include "game/ui/ingame/WildCardInUIImg.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "game/cards/CardList.h"

namespace UI::InGame {

void WildCardInUIImg::OnCreate() {
    _myImage = GetComponent<engine::UIImage>();
    const Cards::CardList* list = Cards::CardList::Instance;
    // HasType is asked last, since it needs the list, and it guards the CardTypes lookup below; on
    // failure the image keeps its sprite.
    if (!_myImage || !list || !list->HasType(Cards::CardList::WildCardID)) {
        engine::Log::Warning("The flying wild card \"" + GetObject().Name + "\" has no picture or no wild card face to show");
        return;
    }
    _myImage->Sprite = list->CardTypes[Cards::CardList::WildCardID].CardFrontSprite;
}

}  // namespace UI::InGame
