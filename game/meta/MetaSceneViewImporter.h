#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {
class Camera;
}

namespace Core {

// Takes a picture of the room, without the interface, just before a level loads from the room
// screen; the level shows it blurred behind the table. The picture outlives the room screen
// (it is kept with the class, not the object) and only the last one is kept.
class MetaSceneViewImporter : public engine::Component {
public:
    static constexpr const char* MainMenuSceneName = "MainMenu";
    // Only ever seen blurred, the room is taken at this fraction of the screen's size each way:
    // a quarter of the pixels to draw, read back and keep.
    static constexpr int PictureShrink = 2;
    static inline MetaSceneViewImporter* Instance = nullptr;

    // The last picture taken, or null before the first.
    static const engine::TexturePtr& GetMetaSceneView() { return _metaSceneView; }
    // Forgets the picture (a new run of the game in the same process).
    static void ForgetMetaSceneView() { _metaSceneView.reset(); }
    void SaveLastSceneView();

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(const std::string& sceneName);
    void OnPreInGameSceneLoad();

    static inline engine::TexturePtr _metaSceneView;
    engine::Ref<engine::Camera> _mainMenuMainCam;
};

}  // namespace Core
