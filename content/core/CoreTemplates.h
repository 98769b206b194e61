#pragma once

namespace content {

// Registers "Core/GameManager" and "Core/AnalyticsManager".
void RegisterCoreTemplates();

}  // namespace content
