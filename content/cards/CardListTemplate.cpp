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

// A card is about 75 x 105 pixels on a phone-shaped window; drawing at 60 pixels a unit keeps it
// sharp up to twice that without the shimmer and the cost of full-size pictures.
constexpr float FacePixelsPerUnit = 60.0f;

const CardFaceSet& FaceSetA() {
    static const CardFaceSet set(FaceStyle::A, FacePixelsPerUnit);
    return set;
}

const CardFaceSet& FaceSetB() {
    static const CardFaceSet set(FaceStyle::B, FacePixelsPerUnit);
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
