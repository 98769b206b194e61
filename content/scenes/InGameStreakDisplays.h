#pragma once

namespace engine {
class SceneObject;
}
namespace UI::InGame {
class InGameUIManager;
}

namespace content {

// What the level screen shows of good play: the streak slider with its flying wild cards, the
// three streak banners, the 2048 row with its reward pictures and flights, and the coin shower.
class InGameStreakDisplays {
public:
    static constexpr const char* WildCardInUI = "UI/WildCardInUI";
    static constexpr const char* WildCardRewardAnim = "UI/WildCardRewardAnim";
    static constexpr const char* DiscardRewardAnim = "UI/DiscardRewardAnim";
    static constexpr const char* GoodText = "good";
    static constexpr const char* GreatText = "great";
    static constexpr const char* OnFireText = "on fire";

    // Registers the flying pictures; safe to call more than once.
    static void RegisterTemplates();
    // Builds them on the canvas and hands the slider, the banners and the row to the manager.
    static void Build(engine::SceneObject& canvas, UI::InGame::InGameUIManager& manager);
};

}  // namespace content
