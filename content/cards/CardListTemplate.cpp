#include "content/cards/CardListTemplate.h"

#include "content/faces/CardFaceSet.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/cards/CardList.h"
#include "game/core/CoreManager.h"

namespace content {

namespace {
std::vector<Cards::CardType> Catalogue(const CardFaceSet& set) {
    std::vector<Cards::CardType> types;
    for (const CardFace& face : set.Faces()) types.push_back({face.TypeID, face.Texture, face.FrontSprite});
    return types;
}
}  // namespace

const CardFaceSet& FaceSetA() {
    static const CardFaceSet set(FaceStyle::A);
    return set;
}

const CardFaceSet& FaceSetB() {
    static const CardFaceSet set(FaceStyle::B);
    return set;
}

void RegisterCardListTemplate() {
    engine::TemplateRegistry::Register(std::string(Core::CoreManager::CorePath) + Core::CoreManager::CardListPath,
                                       [](engine::World& world) -> engine::SceneObject& {
                                           auto& object = world.CreateObject("CardList");
                                           auto& list = object.AddComponent<Cards::CardList>();
                                           list.TestACardTypes = Catalogue(FaceSetA());
                                           list.TestBCardTypes = Catalogue(FaceSetB());
                                           list.CardTypes = list.TestACardTypes;
                                           list.EditorRandomCardTexture = FaceSetA().Face(0).Texture;
                                           return object;
                                       });
}

}  // namespace content
