#include "game/ui/ingame/InGameCameraManager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "game/common/CorvaneExtensionMethods.h"
#include "game/core/events/CoreEvents.h"

namespace UI::InGame {

namespace {

// Asks the level cameras each frame whether the window has changed size. It holds weak handles
// only, so it costs nothing once the level is gone.
class CameraRefitSystem : public engine::System {
public:
    static CameraRefitSystem& Of(engine::World& world) {
        if (auto* system = world.GetSystem<CameraRefitSystem>()) return *system;
        return world.AddSystem(std::make_unique<CameraRefitSystem>());
    }
    void Watch(InGameCameraManager& manager) {
        if (std::none_of(_watched.begin(), _watched.end(), [&](const auto& m) { return m == &manager; }))
            _watched.emplace_back(&manager);
    }
    engine::FramePhase Phase() const override { return engine::FramePhase::Late; }
    void Tick(engine::World&, float) override {
        std::erase_if(_watched, [](const engine::Ref<InGameCameraManager>& m) { return !m; });
        for (size_t i = 0; i < _watched.size(); ++i)
            if (InGameCameraManager* manager = _watched[i].Get(); manager && manager->IsActiveAndEnabled())
                manager->RefitIfScreenChanged();
    }

private:
    std::vector<engine::Ref<InGameCameraManager>> _watched;
};

}  // namespace

float InGameCameraManager::OrthographicSizeFor(float width, float height) {
    if (width <= 0.0f || height <= 0.0f) return MinOrthographicSize;
    return std::max(DefaultAspectRatio * DefaultInitSize / (width / height), MinOrthographicSize);
}

void InGameCameraManager::OnCreate() {
    _camera = GetComponent<engine::Camera>();
    if (!_camera) engine::Log::Error("The table camera manager \"" + GetObject().Name + "\" has no camera to frame");
    engine::SceneObject* background = InGameBackGroundTrans.Get();
    const glm::vec3 backgroundPosition = background ? background->GetTransform().Position() : glm::vec3(0.0f);
    CorvaneExtensionMethods::ChangeZ(GetTransform(), CameraZ);
    if (background) background->GetTransform().SetPosition(backgroundPosition);
}

void InGameCameraManager::OnActivate() { CameraRefitSystem::Of(GetWorld()).Watch(*this); }

void InGameCameraManager::OnStart() { FitToScreen(); }

void InGameCameraManager::FitToScreen() {
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    _fittedScreen = {camera->PixelWidth(), camera->PixelHeight()};
    camera->OrthographicSize = OrthographicSizeFor(static_cast<float>(_fittedScreen.x), static_cast<float>(_fittedScreen.y));
    Core::Events::CoreEvents::OnInGameCameraSizeSet.Invoke();
}

void InGameCameraManager::RefitIfScreenChanged() {
    engine::Camera* camera = _camera.Get();
    if (camera && glm::ivec2(camera->PixelWidth(), camera->PixelHeight()) != _fittedScreen) FitToScreen();
}

}  // namespace UI::InGame
