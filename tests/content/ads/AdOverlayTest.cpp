/*
 * Plays a rewarded ad through its overlay in a bare world and checks the answer that the ad
 * manager's callback receives. The fixture installs local services and the overlay, then asks for
 * the ad, so each test starts with one already requested and only has to step frames. Closing
 * early, closing after the end and leaving the scene are the three ways out, and each must give
 * exactly one answer.
 */
#include "content/ads/AdOverlayPresenter.h"

#include <gtest/gtest.h>

#include "content/ads/AdOverlay.h"
#include "engine/PlatformTempFolder.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasInput.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "services/AdManager.h"
#include "services/LocalServices.h"

namespace {

class AdOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::CanvasInput::Of(World);
        Services::ServiceProvider::Install<Services::LocalServices>(Folder.Path(), "CardSpriteABTest");
        content::InstallAdOverlay();
        Services::AdManager::Instance().ShowRewardedAd("AddWildCard", [this](bool rewarded) { Answers.push_back(rewarded); });
    }
    // Both were installed through static calls and would otherwise still be in place for the next
    // test.
    void TearDown() override {
        Services::AdPresenter::Uninstall();
        Services::ServiceProvider::Uninstall();
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) World.Step(1.0f / 60);
    }
    // Searches only the direct children of the overlay. Gives null both when the overlay is gone
    // and when it has no child of that name.
    engine::SceneObject* Part(const std::string& name) const {
        engine::SceneObject* overlay = World.FindObject(content::AdOverlayPresenter::ObjectName);
        if (!overlay) return nullptr;
        for (engine::Transform* child : overlay->GetTransform().Children())
            if (child->GetObject().Name == name) return &child->GetObject();
        return nullptr;
    }
    // The part must exist and carry a text, since neither is checked here.
    std::string TextOf(const std::string& name) const { return Part(name)->GetComponent<engine::UIText>()->Text; }
    // Press and release fall in separate frames at the same point, read once before the press.
    void ClickClose() {
        const glm::vec2 at = Part("Close")->GetComponent<engine::UIRect>()->ScreenPosition();
        World.GetInput().PressPointer(at);
        Steps(1);
        World.GetInput().ReleasePointer(at);
        Steps(1);
    }

    engine::World World;
    PlatformTempFolder Folder;
    // A list and not a flag, so that no answer, one answer and a repeated answer can be told
    // apart.
    std::vector<bool> Answers;
};

TEST_F(AdOverlayTest, ClosingBeforeTheEndGivesNoReward) {
    // 90 frames are 1.5 seconds, well before the end of the ad.
    Steps(90);
    ASSERT_NE(Part("Close"), nullptr);
    EXPECT_EQ(TextOf("Title"), "Advertisement");
    EXPECT_EQ(TextOf("Countdown"), "4");
    // The spin starts turning in the frame after the overlay appears: 89 frames of turning.
    EXPECT_NEAR(Part("Card")->GetTransform().LocalEulerAngles().z,
                360.0f - (89.0f / 60.0f) * content::AdOverlay::SpinDegreesPerSecond, 0.5f);
    EXPECT_FALSE(Part("Reward")->IsActiveSelf());
    EXPECT_NE(engine::CanvasInput::HitTest(World, {20.0f, 20.0f}), nullptr) << "the backdrop keeps the table's hands off";
    EXPECT_TRUE(Answers.empty());

    ClickClose();
    Steps(1);
    EXPECT_EQ(Answers, std::vector<bool>{false});
    EXPECT_EQ(World.FindObject(content::AdOverlayPresenter::ObjectName), nullptr);
    EXPECT_TRUE(Services::AdManager::Instance().IsRewardedAdAvailable());
}

TEST_F(AdOverlayTest, WatchingToTheEndEarnsTheRewardOnClose) {
    // 310 frames are about 5.17 seconds, enough for the countdown to run out.
    Steps(310);
    EXPECT_FALSE(Part("Countdown")->IsActiveSelf());
    ASSERT_TRUE(Part("Reward")->IsActiveSelf());
    EXPECT_EQ(TextOf("Reward"), "Reward earned!");
    engine::UIRect* bar = Part("Bar")->GetComponent<engine::UIRect>();
    engine::UIRect* fill = Part("Bar")->GetTransform().Children().at(0)->GetObject().GetComponent<engine::UIRect>();
    EXPECT_FLOAT_EQ(fill->Size().x, bar->Size().x) << "the bar is full";
    EXPECT_TRUE(Answers.empty()) << "the player closes it";

    ClickClose();
    Steps(1);
    EXPECT_EQ(Answers, std::vector<bool>{true});
}

TEST_F(AdOverlayTest, LeavingTheSceneEndsItOnceWithoutReward) {
    // The scene builds nothing, so an overlay found afterwards could only be one left over from
    // before.
    engine::SceneRegistry::Register("AdOverlayTestScene", [](engine::World&) {});
    Steps(30);
    World.LoadSceneNow("AdOverlayTestScene");
    Steps(3);
    EXPECT_EQ(Answers, std::vector<bool>{false});
    EXPECT_EQ(World.FindObject(content::AdOverlayPresenter::ObjectName), nullptr);
}

}  // namespace
