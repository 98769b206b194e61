#include "game/core/AnalyticsManager.h"

#include "services/Analytics.h"

namespace Core {

int AnalyticsManager::ABTestGroup() const { return Services::Analytics::GetGroupForABTest(AbTestName); }

void AnalyticsManager::OnCreate() { ClaimInstance(); }

}  // namespace Core
