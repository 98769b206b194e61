/*
 * Writes the player's gold into the text beside it, driven by the gold event while the label is
 * active.
 */
#include "game/ui/common/GoldCoinTmp.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "game/core/events/CoreEvents.h"
#include "game/progress/PlayerManager.h"

namespace UI::InGame::Texts {

using Core::Events::CoreEvents;

void GoldCoinTmp::OnCreate() {
    _goldText = GetComponent<engine::UIText>();
    if (!_goldText) engine::Log::Error("The gold label \"" + GetObject().Name + "\" has no text to write to");
}

void GoldCoinTmp::OnActivate() {
    CoreEvents::OnPlayerGoldSet.AddListener(this, &GoldCoinTmp::OnPlayerGoldSet);
    // The event tells only of later changes, so the amount already held is read here; without this
    // the label would show old text until the next change.
    if (Core::PlayerManager::Instance) OnPlayerGoldSet(Core::PlayerManager::Instance->GetGold());
}

void GoldCoinTmp::OnDeactivate() { CoreEvents::OnPlayerGoldSet.RemoveListener(this, &GoldCoinTmp::OnPlayerGoldSet); }

void GoldCoinTmp::OnPlayerGoldSet(int gold) {
    if (_goldText) _goldText->Text = std::to_string(gold);
}

}  // namespace UI::InGame::Texts
