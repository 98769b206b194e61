/*
 * Copies the catalogue of A/B group 1 or 2 into CardTypes at start; any other group, or 0 for lack
 * of an analytics manager, leaves CardTypes unchanged.
 */
#include "game/cards/CardList.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/core/AnalyticsManager.h"

namespace Cards {

void CardList::OnStart() {
    if (Instance != this) return;
    int group = Core::AnalyticsManager::Instance ? Core::AnalyticsManager::Instance->ABTestGroup() : 0;
    if (group == 1) CardTypes = TestACardTypes;
    else if (group == 2) CardTypes = TestBCardTypes;
    else engine::Log::Info("Test group " + std::to_string(group) + " is not compatible.");
}

}  // namespace Cards
