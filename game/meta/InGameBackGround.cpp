/*
 * Chooses the level's background once, at creation: either the plain canvas is switched on, or a
 * blurred copy of the stored room picture becomes this object's sprite.
 */
#include "game/meta/InGameBackGround.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Blur.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/AnalyticsManager.h"
#include "game/meta/MetaSceneViewImporter.h"

namespace Core {

void InGameBackGround::OnCreate() {
    // With no analytics manager the room picture is used; a group other than 1 gets the plain
    // canvas.
    const bool withRooms = !AnalyticsManager::Instance || AnalyticsManager::Instance->ABTestGroup() == 1;
    if (!withRooms) {
        if (engine::SceneObject* plain = NoMetaBGCanvas.Get()) plain->SetActive(true);
        return;
    }
    const engine::TexturePtr& picture = MetaSceneViewImporter::GetMetaSceneView();
    // The width is a divisor below, so an empty picture has to stop here, leaving the object as it
    // was.
    if (!picture || picture->Width() <= 0) return;
    // A copy is blurred: a level played again from its fail screen finds the same picture, and
    // blurring it twice would smear the room away.
    engine::Image blurred = picture->Pixels();
    engine::Blur::Gaussian(blurred, BlurAmount / MetaSceneViewImporter::PictureShrink);
    engine::Transform& transform = GetTransform();
    // This evens out pictures of different widths: one 1344 pixels wide is scaled by 2, which at
    // 100 pixels per unit spans 26.88 units if the scale was 1.
    transform.SetLocalScale(transform.LocalScale() * (ReferencePictureWidth / static_cast<float>(picture->Width())));
    engine::SpriteRenderer* renderer = GetComponent<engine::SpriteRenderer>();
    if (!renderer) renderer = &GetObject().AddComponent<engine::SpriteRenderer>();
    renderer->Sprite.Source = std::make_shared<engine::Texture>(std::move(blurred), "InGameBackGround");
    renderer->Sprite.Region = {0, 0, 1, 1};
    renderer->Sprite.PixelsPerUnit = PixelsPerUnit;
}

}  // namespace Core
