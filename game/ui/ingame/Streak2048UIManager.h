#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"
#include "game/cards/Rewards2048.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
class UIImage;
}  // namespace engine

namespace UI::InGame {

// The three dots of the 2048 row and the picture of the reward the full row will pay. A
// completed 2048 sends its point particles to its dot, which fills a second later; the third
// pays the reward: a discard or a wild card flies to its slot, coins rain down.
class Streak2048UIManager : public engine::Component {
public:
    static constexpr float RewardCardToRealSizeMulti = 2.5f;
    static constexpr float RewardCardToRealRotZ = 24.0f;
    static constexpr float RewardAnimDuration = 1.0f;
    // A dot fills this long after its 2048 completed: when the point particles arrive.
    static constexpr float DotFillDelay = 1.0f;

    // The display of the running level; null while none is shown.
    static inline Streak2048UIManager* Instance = nullptr;

    // Where the point particles of a completed card fly.
    glm::vec3 PointParticlesMovePos{0.0f};

    // --- set in the scene
    engine::Ref<engine::SceneObject> WildCardReward;
    engine::Ref<engine::SceneObject> DiscardReward;
    engine::Ref<engine::SceneObject> CoinReward;
    std::vector<engine::Ref<engine::UIImage>> DotImages;  // first to last
    engine::Sprite DotEmptySprite;
    engine::Sprite DotFullSprite;
    std::string WildcardRewardAnimPrefab;
    std::string DiscardRewardAnimPrefab;

    void RefreshRewardImg();
    // Shows only the picture with this object name.
    void SetRewardImgActive(const std::string& gameObjectName);
    void ResetDotImages();
    void DoDiscardRewardAnim();
    void DoWildCardRewardAnim();

protected:
    // Finds its canvas, the camera and the pictures' transforms, and becomes the instance.
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    // The first completion's particles aim at the first dot.
    void OnStart() override;

private:
    void OnNewStreak2048RewardSet(Cards::Rewards2048 reward);
    void OnStreak2048Added(int count);
    void OnWildCardReward() { _lastGivenReward = Cards::Rewards2048::WildCard; }
    void OnDiscardReward() { _lastGivenReward = Cards::Rewards2048::Discard; }
    void OnCoinReward() { _lastGivenReward = Cards::Rewards2048::Coin; }
    engine::Routine AddStreak(int count);
    // The dot of a row step; the first dot when there are fewer.
    engine::UIImage* DotFor(int count) const;
    void AimPointParticlesAt(int count);
    // Flies a reward card from its picture to the slot's screen point.
    void DoRewardAnim(const std::string& prefab, engine::Transform* from, const glm::vec3& slotScreenPos);
    // Both flights end here; the card may outlive the display by a moment.
    static void OnDiscardRewardAnimComplete(engine::SceneObject* discardRewardAnim);

    engine::Ref<engine::SceneObject> _inGameUICanvasTrans;
    engine::Transform* _wildCardRewardTransform = nullptr;
    engine::Transform* _discardRewardTransform = nullptr;
    engine::Ref<engine::Camera> _mainCam;
    Cards::Rewards2048 _currentReward = Cards::Rewards2048::None;
    Cards::Rewards2048 _lastGivenReward = Cards::Rewards2048::None;
};

}  // namespace UI::InGame
