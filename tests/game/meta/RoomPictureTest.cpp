#include <memory>

#include "content/scenes/InGameScenePictures.h"
#include "engine/app/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/events/MainMenuUIEvents.h"
#include "game/meta/InGameBackGround.h"
#include "game/meta/MetaSceneViewImporter.h"
#include "tests/game/meta/RoomScreenFixture.h"

namespace meta_test {
namespace {

constexpr int Width = 108;
constexpr int Height = 234;

// The room screen drawn through an off-screen window, so the room's picture can be taken;
// skipped where no OpenGL renderer can be made.
class RoomPicture : public RoomScreenFixture {
protected:
    static void SetUpTestSuite() { _window = engine::Window::Open("room picture test", std::nullopt, {Width, Height}, true); }
    static void TearDownTestSuite() { _window.reset(); }
    void SetUp() override {
        RoomScreenFixture::SetUp();
        auto renderer = _window ? engine::Renderer::Create(_window->Handle(), false) : nullptr;
        if (!renderer) GTEST_SKIP() << "no OpenGL renderer can be made here";
        renderer->DrawsEveryFrame = false;
        world.AddSystem(std::move(renderer));
        world.GetScreen() = {Width, Height};
        Core::MetaSceneViewImporter::ForgetMetaSceneView();
    }
    void TearDown() override {
        Core::MetaSceneViewImporter::ForgetMetaSceneView();
        RoomScreenFixture::TearDown();
    }
    // Presses play and waits for the level scene.
    void GoToLevel() {
        UI::MainMenu::Events::MainMenuUIEvents::OnClickPlayButton.Invoke();
        for (int i = 0; i < 10 && world.ActiveSceneName() != Core::GameManager::InGameSceneName; ++i) world.Step(Dt);
        ASSERT_EQ(world.ActiveSceneName(), Core::GameManager::InGameSceneName);
    }
    engine::SpriteRenderer* Background() const {
        auto* background = world.FindObjectOfType<Core::InGameBackGround>();
        return background ? background->GetObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    }

    static inline std::unique_ptr<engine::Window> _window;
};

TEST_F(RoomPicture, LeavingForALevelTakesThePictureAndTheLevelShowsItBlurredAndScaledBehindTheTable) {
    OpenRoomScreen();
    GoToLevel();
    const engine::TexturePtr& picture = Core::MetaSceneViewImporter::GetMetaSceneView();
    ASSERT_NE(picture, nullptr);
    // Seen only blurred, it is taken at half the screen's size.
    EXPECT_EQ(picture->Width(), (Width + 1) / 2);
    EXPECT_EQ(picture->Height(), (Height + 1) / 2);
    engine::SpriteRenderer* background = Background();
    ASSERT_NE(background, nullptr);
    ASSERT_TRUE(background->Sprite);
    EXPECT_NE(background->Sprite.Source, picture);  // a blurred copy; the picture itself stays sharp
    EXPECT_EQ(background->Sprite.Source->Width(), picture->Width());
    EXPECT_FLOAT_EQ(background->Sprite.PixelsPerUnit, 100.0f);
    // Scaled by 2688 over its width, it is as wide as the scene made room for: two felts,
    // whatever the screen.
    EXPECT_NEAR(background->Size().x * background->GetTransform().LocalScale().x, content::InGameScenePictures::RoomPictureWidth,
                1e-3f);
}

TEST_F(RoomPicture, EachDepartureReplacesThePictureAndATryAgainKeepsItSharp) {
    OpenRoomScreen();
    GoToLevel();
    const engine::TexturePtr first = Core::MetaSceneViewImporter::GetMetaSceneView();
    const engine::Image firstPixels = first->Pixels();
    world.LoadScene(Core::GameManager::InGameSceneName);  // the level again, as its fail screen does
    Steps(2);
    EXPECT_EQ(Core::MetaSceneViewImporter::GetMetaSceneView(), first);
    const int x = first->Width() / 2, y = first->Height() / 2;
    EXPECT_EQ(first->Pixels().At(x, y).R, firstPixels.At(x, y).R);
    world.LoadScene(Core::GameManager::MainMenuSceneName);
    Steps(2);
    GoToLevel();
    EXPECT_NE(Core::MetaSceneViewImporter::GetMetaSceneView(), first);
}

TEST_F(RoomPicture, GroupTwoTakesNoPictureAndKeepsItsPlainBackground) {
    services->Group = 2;
    OpenRoomScreen();
    world.LoadScene(Core::GameManager::MainMenuNoMetaSceneName);
    Steps(2);
    GoToLevel();
    EXPECT_EQ(Core::MetaSceneViewImporter::GetMetaSceneView(), nullptr);
    engine::SpriteRenderer* background = Background();
    EXPECT_TRUE(background == nullptr || !background->Sprite);
}

}  // namespace
}  // namespace meta_test
