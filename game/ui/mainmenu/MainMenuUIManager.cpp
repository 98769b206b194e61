/*
 * Drives the room overlay from events: listeners are added on activation and removed on
 * deactivation, and each handler does little more than switch scene objects on or off through one
 * null-tolerant helper. A room waking creates the intro bubbles and may start the intro, which a
 * routine then steps forward on pointer presses. The sofa speech has a routine of its own that
 * closes it on a press. Opening the buy or select menu hides the main controls, and the close,
 * accept and item-upgraded events bring them back. OnCreate must run before a room wakes, because
 * the bubbles need the canvas it stores.
 */
#include "game/ui/mainmenu/MainMenuUIManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/MainMenuEvents.h"
#include "game/core/events/MainMenuUIEvents.h"
#include "game/meta/ItemUpgradeManager.h"
#include "game/meta/LivingRoomList.h"
#include "game/meta/RoomManager.h"
#include "game/progress/PlayerManager.h"

namespace UI::MainMenu {

using Core::Events::CoreEvents;
using Core::MainMenu::Events::MainMenuEvents;
using Events::MainMenuUIEvents;

// OnLivingRoomAwoken dereferences this pointer without a check when it creates bubbles.
void MainMenuUIManager::OnCreate() { _myCanvasTrans = &GetTransform(); }

void MainMenuUIManager::OnActivate() { RegisterEvents(); }

void MainMenuUIManager::OnDeactivate() { UnRegisterEvents(); }

// Each listener added here has its match in UnRegisterEvents. Change the two lists together, or a
// handler stays subscribed after deactivation.
void MainMenuUIManager::RegisterEvents() {
    CoreEvents::OnNewLivingRoomAwoken.AddListener(this, &MainMenuUIManager::OnLivingRoomAwoken);
    MainMenuUIEvents::OnClickUpgradeItemButton.AddListener(this, &MainMenuUIManager::OnUpgradeItemButton);
    MainMenuUIEvents::OnClickBuyUICloseButton.AddListener(this, &MainMenuUIManager::EnableMainUI);
    MainMenuEvents::OnItemUpgraded.AddListener(this, &MainMenuUIManager::OnItemUpgraded);
    MainMenuUIEvents::OnClickSelectItemButton.AddListener(this, &MainMenuUIManager::OnClickSelectItemButton);
    MainMenuUIEvents::OnClickSelectAcceptButton.AddListener(this, &MainMenuUIManager::EnableMainUI);
    MainMenuUIEvents::OnClickSelectUICloseButton.AddListener(this, &MainMenuUIManager::EnableMainUI);
    MainMenuUIEvents::OnClickSettingsButton.AddListener(this, &MainMenuUIManager::OnClickSettingsButton);
    CoreEvents::OnNotEnoughGold.AddListener(this, &MainMenuUIManager::ActivateNotEnoughGoldUI);
    CoreEvents::OnRoomFinished.AddListener(this, &MainMenuUIManager::OnRoomFinished);
}

void MainMenuUIManager::UnRegisterEvents() {
    CoreEvents::OnNewLivingRoomAwoken.RemoveListener(this, &MainMenuUIManager::OnLivingRoomAwoken);
    MainMenuUIEvents::OnClickUpgradeItemButton.RemoveListener(this, &MainMenuUIManager::OnUpgradeItemButton);
    MainMenuUIEvents::OnClickBuyUICloseButton.RemoveListener(this, &MainMenuUIManager::EnableMainUI);
    MainMenuEvents::OnItemUpgraded.RemoveListener(this, &MainMenuUIManager::OnItemUpgraded);
    MainMenuUIEvents::OnClickSelectItemButton.RemoveListener(this, &MainMenuUIManager::OnClickSelectItemButton);
    MainMenuUIEvents::OnClickSelectAcceptButton.RemoveListener(this, &MainMenuUIManager::EnableMainUI);
    MainMenuUIEvents::OnClickSelectUICloseButton.RemoveListener(this, &MainMenuUIManager::EnableMainUI);
    MainMenuUIEvents::OnClickSettingsButton.RemoveListener(this, &MainMenuUIManager::OnClickSettingsButton);
    CoreEvents::OnNotEnoughGold.RemoveListener(this, &MainMenuUIManager::ActivateNotEnoughGoldUI);
    CoreEvents::OnRoomFinished.RemoveListener(this, &MainMenuUIManager::OnRoomFinished);
}

// An empty reference is skipped, so a panel or button left unset in the scene does not stop the
// calls after it.
void MainMenuUIManager::Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

void MainMenuUIManager::DisableMainButtons() {
    Show(PlayBut, false);
    Show(SettingsBut, false);
    Show(ChangeItemsBut, false);
}

void MainMenuUIManager::EnableMainButtons() {
    Show(PlayBut, true);
    Show(SettingsBut, true);
}

void MainMenuUIManager::DisableMainUI() {
    Show(MainMenuGoldCurrency, false);
    DisableMainButtons();
}

void MainMenuUIManager::EnableMainUI() {
    Show(MainMenuGoldCurrency, true);
    EnableMainButtons();
}

void MainMenuUIManager::ActivateNotEnoughGoldUI() { Show(NotEnoughGoldUI, true); }

void MainMenuUIManager::OnLivingRoomAwoken(Core::MainMenu::RoomManager* room) {
    if (Core::MainMenu::LivingRoomList* rooms = Core::MainMenu::LivingRoomList::Instance) {
        for (const std::string& path : rooms->GetCurrentMetaIntroSpeeches()) {
            // A missing template is logged by the world and leaves its bubble out.
            if (engine::SceneObject* speech = GetWorld().Instantiate(path, &_myCanvasTrans->GetObject()))
                _introSpeeches.emplace_back(speech);
        }
    }
    // The conditional yields a temporary vector, which the const reference keeps alive to the end
    // of the function. A null room gives an empty list.
    const auto& slots = room ? room->GetItemsInRoom() : std::vector<engine::Ref<Items::ItemUpgradeManager>>{};
    const Items::ItemUpgradeManager* first = slots.empty() ? nullptr : slots.front().Get();
    // The intro plays only while the room's first slot can still be upgraded. A null room, an
    // empty list or an empty first reference also ends here, after the bubbles above have been
    // created.
    if (!first || first->GetIsAtMaxLevel()) return;

    MainMenuUIEvents::OnIntroSpeechStarted.Invoke();
    ActivateNextIntroSpeech();
    // The running check keeps a second room event from starting another listener, which would
    // advance two bubbles on one press.
    if (!_introSpeechListener.IsRunning()) _introSpeechListener = StartRoutine(IntroSpeechPointerListener());
}

void MainMenuUIManager::OnUpgradeItemButton(Items::ItemUpgradeManager*) { DisableMainUI(); }

void MainMenuUIManager::OnItemUpgraded(Items::ItemUpgradeManager* slot) {
    const Core::PlayerManager* player = Core::PlayerManager::Instance;
    // A purchase that finishes the room leaves the room-complete panel alone on the screen,
    // whichever of the room and this overlay hears the purchase first.
    if (MetaCompleteUI && MetaCompleteUI->IsActiveSelf()) return;
    // Both numbers must be 1, the slot's unlock index and the player's current meta game, so a
    // later step or another room brings no sofa speech.
    if (slot && slot->GetItemUnlockIndex() == 1 && player && player->GetCurrentMetaGame() == 1) ActivateSofaCompleteSpeech();
    EnableMainUI();
}

void MainMenuUIManager::OnClickSelectItemButton(Items::ItemUpgradeManager*) { DisableMainUI(); }

void MainMenuUIManager::OnClickSettingsButton() { Show(SettingsMenu, true); }

// Showing the panel is also the signal OnItemUpgraded tests. If the room finishes first, that
// handler sees the panel active and returns; if the purchase is heard first, the controls it
// enabled are hidden again here.
void MainMenuUIManager::OnRoomFinished() {
    Show(SettingsMenu, false);
    DisableMainUI();
    Show(MetaCompleteUI, true);
}

void MainMenuUIManager::ActivateNextIntroSpeech() {
    DisableMainButtons();
    // At most one bubble matches the index. Once the index reaches the size none does, so this
    // same loop hides the last bubble.
    for (size_t i = 0; i < _introSpeeches.size(); ++i)
        Show(_introSpeeches[i], static_cast<int>(i) == _nextIntroSpeechIndex);
    // The old index is kept for the test below while the field moves on. With two bubbles, the
    // first call shows 0, the second shows 1, and the third gets 2, which is past the end and
    // finishes the intro.
    const int shown = _nextIntroSpeechIndex++;
    if (shown < static_cast<int>(_introSpeeches.size())) return;

    MainMenuUIEvents::OnIntroSpeechFinished.Invoke();
    _introSpeechListener.Stop();
    // The handle is cleared along with the stop, so a later IsRunning check does not look at the
    // old routine.
    _introSpeechListener = {};
    EnableMainButtons();
}

void MainMenuUIManager::ActivateSofaCompleteSpeech() {
    DisableMainButtons();
    Show(SofaCompleteSpeech, true);
    // One listener is enough however often the speech is asked for; DeactivateSofaCompleteSpeech
    // stops it.
    if (!_sofaSpeechListener.IsRunning()) _sofaSpeechListener = StartRoutine(SofaSpeechPointerListener());
}

void MainMenuUIManager::DeactivateSofaCompleteSpeech() {
    Show(SofaCompleteSpeech, false);
    _sofaSpeechListener.Stop();
    _sofaSpeechListener = {};
    EnableMainButtons();
}

engine::Routine MainMenuUIManager::IntroSpeechPointerListener() {
    for (;;) {
        // The press is tested before the first wait, so each pass checks the current frame and
        // then suspends until the next input. The loop has no exit of its own:
        // ActivateNextIntroSpeech stops it through the handle.
        if (GetWorld().GetInput().PointerDownThisFrame()) ActivateNextIntroSpeech();
        co_await engine::NextInput{};
    }
}

engine::Routine MainMenuUIManager::SofaSpeechPointerListener() {
    for (;;) {
        if (GetWorld().GetInput().PointerDownThisFrame()) DeactivateSofaCompleteSpeech();
        co_await engine::NextInput{};
    }
}

}  // namespace UI::MainMenu
