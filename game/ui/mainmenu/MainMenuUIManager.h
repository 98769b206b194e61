#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
namespace Core::MainMenu {
class RoomManager;
}
namespace Items {
class ItemUpgradeManager;
}

namespace UI::MainMenu {

// Runs the room screen's overlay: the customer's intro speeches, the main controls hidden and
// brought back around the buy and select menus, the sofa speech after a first-step purchase in
// the first room, and the not-enough-gold, settings and room-complete panels. It only shows and
// hides; the room and the player's gold belong to others.
class MainMenuUIManager : public engine::Component {
public:
    // --- set in the scene
    engine::Ref<engine::SceneObject> SettingsMenu;
    engine::Ref<engine::SceneObject> NotEnoughGoldUI;
    engine::Ref<engine::SceneObject> MainMenuGoldCurrency;
    engine::Ref<engine::SceneObject> PlayBut;
    engine::Ref<engine::SceneObject> SettingsBut;
    engine::Ref<engine::SceneObject> ChangeItemsBut;
    engine::Ref<engine::SceneObject> SofaCompleteSpeech;
    engine::Ref<engine::SceneObject> MetaCompleteUI;

    // The change-items button stays as it is: once hidden, it is back on the next visit only.
    void DisableMainButtons();
    void EnableMainButtons();
    void DisableMainUI();
    void EnableMainUI();
    void ActivateNotEnoughGoldUI();

    // Shows the next intro bubble and hides the others; after the last one, ends the intro.
    void ActivateNextIntroSpeech();
    void ActivateSofaCompleteSpeech();
    void DeactivateSofaCompleteSpeech();

    // The intro bubbles made for this visit, in order.
    const std::vector<engine::Ref<engine::SceneObject>>& IntroSpeeches() const { return _introSpeeches; }

protected:
    // Takes its canvas, the parent of the intro bubbles.
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void RegisterEvents();
    void UnRegisterEvents();

    void OnLivingRoomAwoken(Core::MainMenu::RoomManager* room);
    void OnUpgradeItemButton(Items::ItemUpgradeManager* slot);
    void OnItemUpgraded(Items::ItemUpgradeManager* slot);
    void OnClickSelectItemButton(Items::ItemUpgradeManager* slot);
    void OnClickSettingsButton();
    void OnRoomFinished();

    // Once a frame, from the frame it starts: a press of the pointer moves the speech on.
    engine::Routine IntroSpeechPointerListener();
    engine::Routine SofaSpeechPointerListener();

    static void Show(const engine::Ref<engine::SceneObject>& object, bool shown);

    std::vector<engine::Ref<engine::SceneObject>> _introSpeeches;
    int _nextIntroSpeechIndex = 0;
    engine::RoutineHandle _introSpeechListener;
    engine::RoutineHandle _sofaSpeechListener;
    engine::Transform* _myCanvasTrans = nullptr;
};

}  // namespace UI::MainMenu
