#pragma once
#include <string>

namespace Core {

// The start-up step that runs once per process, before the first scene.
class CoreManager {
public:
    static constexpr const char* CorePath = "Core/";
    static constexpr const char* GameManagerPath = "GameManager";
    static constexpr const char* PlayerManagerPath = "PlayerManager";
    static constexpr const char* CardListPath = "CardList";
    static constexpr const char* SoundManagerPath = "SoundManager";
    static constexpr const char* AnalyticsManagerPath = "AnalyticsManager";
    static constexpr const char* StatisticsManagerPath = "StatisticsManager";

    // Loads the settings and creates the six persistent managers in order. False when a
    // template is missing: that manager and the later ones are not created.
    static bool BeforeSceneLoad();
};

}  // namespace Core
