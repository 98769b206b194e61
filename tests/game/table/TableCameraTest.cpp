#include <algorithm>
#include <string>
#include <vector>

#include "content/cards/CardTemplates.h"
#include "content/scenes/InGameScene.h"
#include "content/scenes/InGameScenePictures.h"
#include "content/tutorials/InGameHints.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "game/ui/ingame/InGameCameraManager.h"
#include "tests/CaseName.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using content::InGameScene;
using UI::InGame::InGameCameraManager;

// A named rectangle on the screen, in pixels from the bottom left.
struct Box {
    std::string Name;
    glm::vec2 Min;
    glm::vec2 Max;
};

bool Overlap(const Box& a, const Box& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << box.Name << " (" << box.Min.x << "," << box.Min.y << ")-(" << box.Max.x << "," << box.Max.y << ")";
}

class TableCameraTest : public GameFixture {
protected:
    engine::Camera& Camera() { return *engine::Camera::Main(); }
    int SizeNotices() { return static_cast<int>(notices.Count("CameraSizeSet")); }
    void CountSizeNotices() { Listen(Core::Events::CoreEvents::OnInGameCameraSizeSet, "CameraSizeSet"); }
    // Screen pixels a world unit of the table spans.
    float PixelsPerUnit() { return static_cast<float>(Camera().PixelHeight()) / (2.0f * Camera().OrthographicSize); }

    // A world rectangle of that size round the object, as the camera shows it.
    Box OnScreen(const std::string& name, glm::vec3 centre, glm::vec2 size) {
        const glm::vec3 a = Camera().WorldToScreenPoint(centre - glm::vec3(size / 2.0f, 0.0f));
        const glm::vec3 b = Camera().WorldToScreenPoint(centre + glm::vec3(size / 2.0f, 0.0f));
        return {name, glm::min(glm::vec2(a), glm::vec2(b)), glm::max(glm::vec2(a), glm::vec2(b))};
    }
    Box Rect(const std::string& name) {
        engine::UIRect* rect = Object(name).GetComponent<engine::UIRect>();
        const engine::UIRect::ScreenRect bounds = rect->ScreenBounds();
        return {name, bounds.Min, bounds.Max};
    }
    // Every card and place the player handles.
    std::vector<Box> TablePieces() {
        std::vector<Box> pieces;
        const glm::vec2 card(content::CardTemplates::Width, content::CardTemplates::Height);
        for (Card* c : TableCards()) pieces.push_back(OnScreen("card " + Id(*c), c->GetTransform().Position(), card));
        const glm::vec2 slot(content::InGameScenePictures::SlotWidth, content::InGameScenePictures::SlotHeight);
        for (int i = 0; i < InGameScene::HandSlotCount; ++i)
            pieces.push_back(OnScreen("hand slot " + std::to_string(i + 1), SlotAt(i), slot));
        for (const char* place : {InGameScene::DiscardSlotName, InGameScene::WildCardSlotName, InGameScene::DeckOpenCardPlaceName})
            pieces.push_back(OnScreen(place, Object(place).GetTransform().Position(), slot));
        pieces.push_back(OnScreen("deck", Object("DeckPlace").GetTransform().Position(), slot));
        return pieces;
    }
    std::vector<Box> TopBar() {
        std::vector<Box> bar;
        for (const char* name : {InGameScene::BackButtonName, "LevelBar", "SettingsBut", "RestartButton", "GoldBar", "Streak2048"})
            bar.push_back(Rect(name));
        return bar;
    }
    Box Felt() {
        engine::SceneObject& felt = Object("TableFelt");
        auto* quad = felt.GetComponent<engine::QuadRenderer>();
        return OnScreen("felt", felt.GetTransform().Position(), {quad->Width, quad->Height});
    }
    Box Screen() { return {"screen", {0.0f, 0.0f}, glm::vec2(Camera().PixelWidth(), Camera().PixelHeight())}; }
    static bool Inside(const Box& inner, const Box& outer) {
        constexpr float pixel = 0.5f;
        return inner.Min.x >= outer.Min.x - pixel && inner.Min.y >= outer.Min.y - pixel && inner.Max.x <= outer.Max.x + pixel &&
               inner.Max.y <= outer.Max.y + pixel;
    }
};

// The table's corners: a card at each end of the rows the levels use.
const std::vector<TableCard> FullTable = {{1, {-8.6f, -1.0f}}, {2, {8.6f, -1.0f}}, {3, {-8.6f, 14.5f}}, {4, {8.6f, 14.5f}},
                                          {5, {0.0f, 6.0f}}};

struct WindowCase {
    const char* Name;
    glm::ivec2 Size;
    // Cards as large as on a phone (1), or this share of it where the window is smaller both ways.
    float CardScale;
};

// The five window shapes a player meets on a desk and a phone.
const WindowCase WindowShapes[] = {{"phone 540x1170", {540, 1170}, 1.0f},
                                   {"large upright 1280x1400", {1280, 1400}, 1.0f},
                                   {"landscape 1280x720", {1280, 720}, 1.0f},
                                   {"full hd 1920x1080", {1920, 1080}, 1.0f},
                                   {"near square 900x1000", {900, 1000}, 0.8f}};

class WindowShapeTest : public TableCameraTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    void SetUp() override {
        TableCameraTest::SetUp();
        // What a phone shows, measured before the window takes its shape.
        world.GetScreen() = {540, 1170};
        phoneScale = 1170.0f / (2.0f * InGameCameraManager::OrthographicSizeFor(540.0f, 1170.0f));
        world.GetScreen() = {GetParam().Size.x, GetParam().Size.y};
    }
    float phoneScale = 0.0f;
};

TEST_P(WindowShapeTest, TheTableItsFeltAndTheTopBarAreAllSeenAndNoneCoversAnother) {
    StartAndDeal(3, FullTable);
    const Box screen = Screen();
    const std::vector<Box> pieces = TablePieces();
    const std::vector<Box> bar = TopBar();
    for (const Box& piece : pieces) EXPECT_TRUE(Inside(piece, screen)) << piece << " is cut off";
    for (const Box& item : bar) EXPECT_TRUE(Inside(item, screen)) << item << " is cut off";
    for (const Box& item : bar)
        for (const Box& piece : pieces) EXPECT_FALSE(Overlap(item, piece)) << item << " covers " << piece;
    for (size_t i = 0; i < bar.size(); ++i)
        for (size_t j = i + 1; j < bar.size(); ++j) EXPECT_FALSE(Overlap(bar[i], bar[j])) << bar[i] << " covers " << bar[j];
    // The felt's upper rim may lie under the bar; its sides and foot are seen.
    Box felt = Felt();
    felt.Max.y = std::min(felt.Max.y, screen.Max.y);
    EXPECT_TRUE(Inside(felt, screen)) << felt << " is cut off";
    for (const Box& piece : pieces) EXPECT_TRUE(Inside(piece, felt)) << piece << " lies off the felt";
}

TEST_P(WindowShapeTest, CardsAndTheTopBarAreNoSmallerThanOnAPhoneWhereverThereIsRoom) {
    StartAndDeal(0, FullTable);
    EXPECT_GE(PixelsPerUnit(), GetParam().CardScale * phoneScale - 1e-3f);
    auto* canvas = Object(InGameScene::CanvasName).GetComponent<engine::Canvas>();
    const float scale = canvas->ScaleFactor();
    world.GetScreen() = {540, 1170};
    EXPECT_GE(scale, canvas->ScaleFactor()) << "the top bar is drawn smaller than on a phone";
}

// The deck's hint shows at five levels played; its panel leaves every hand slot in sight.
TEST_P(WindowShapeTest, AHintPanelLeavesTheHandSlotsClear) {
    StartAndDeal(2, {{1, {-4.0f, 8.0f}}, {3, {4.0f, 8.0f}}}, PlayerStart{.TotalLevelsPlayed = 5});
    engine::SceneObject& panel = Object("TutorialDeckSlotInfo");
    ASSERT_TRUE(panel.IsActiveInHierarchy());
    const Box shown = Rect(panel.Name);
    EXPECT_TRUE(Inside(shown, Screen())) << shown << " is cut off";
    const glm::vec2 slot(content::InGameScenePictures::SlotWidth, content::InGameScenePictures::SlotHeight);
    for (int i = 0; i < InGameScene::HandSlotCount; ++i) {
        const Box place = OnScreen("hand slot " + std::to_string(i + 1), SlotAt(i), slot);
        EXPECT_FALSE(Overlap(shown, place)) << shown << " covers " << place;
    }
}

// Whichever way the table is laid out, cards carried to the first and the last hand slot land
// there, and the deck still hands out its next card at a tap.
TEST_P(WindowShapeTest, CardsReachTheHandSlotsAndTheDeckWhereverTheyLie) {
    StartAndDeal(2, FullTable);
    DragToSlot(TableCardAt(FullTable[0].At), 3);
    DragToSlot(TableCardAt(FullTable[1].At), 0);
    Run(1.0f);
    ASSERT_NE(Slot(3).GetCurrentCard(), nullptr);
    EXPECT_EQ(Slot(3).GetCurrentCard()->TypeID, FullTable[0].TypeID);
    ASSERT_NE(Slot(0).GetCurrentCard(), nullptr);
    EXPECT_EQ(Slot(0).GetCurrentCard()->TypeID, FullTable[1].TypeID);
    const size_t closed = Deck().GetClosedCardsInDeck().size();
    TapDeck();
    Run(1.0f);
    EXPECT_EQ(Deck().GetClosedCardsInDeck().size(), closed - 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowShapeTest, ::testing::ValuesIn(WindowShapes), ByCaseName{});

struct PhoneCase {
    const char* Name;
    glm::ivec2 Size;
};

class PhoneScreenTest : public TableCameraTest, public ::testing::WithParamInterface<PhoneCase> {};

// A phone keeps the table's width across the screen, seen from the origin, taller screens
// showing more above and below. (A screen much wider than these would put the top bar over the
// table's top cards: it is framed like any other window.)
TEST_P(PhoneScreenTest, APhoneKeepsTheTablesWidthAcrossTheScreen) {
    world.GetScreen() = {GetParam().Size.x, GetParam().Size.y};
    Start(0, {});
    Frame();
    const float aspect = static_cast<float>(GetParam().Size.x) / static_cast<float>(GetParam().Size.y);
    EXPECT_NEAR(Camera().OrthographicSize, 2.164251f * 5.0f / aspect, 1e-3f);
    EXPECT_NEAR(Camera().GetTransform().Position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(Camera().GetTransform().Position().y, 0.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Phones, PhoneScreenTest,
                         ::testing::Values(PhoneCase{"phone 540x1170", {540, 1170}}, PhoneCase{"tall phone 1080x2340", {1080, 2340}},
                                           PhoneCase{"narrow phone 450x1000", {450, 1000}}),
                         ByCaseName{});

TEST_F(TableCameraTest, TheCameraStandsAtTwiceTheHeldCardsDepthAndTheBackgroundStaysPut) {
    Start(0, {});
    Frame();
    EXPECT_FLOAT_EQ(Camera().GetTransform().Position().z, -60.000004f);
    EXPECT_FLOAT_EQ(Object("InGameBackGround").GetTransform().Position().z, 50.0f);
}

// A window switched to full screen and back (or dragged to another size) is framed again. (The
// cards are dealt first: a wide table's deal comes in from beyond the top bar.)
TEST_F(TableCameraTest, AResizedWindowIsFittedAgainAndAnnounced) {
    StartAndDeal(0, FullTable);
    CountSizeNotices();
    Frame();
    EXPECT_EQ(SizeNotices(), 0) << "an unchanged screen is left alone";
    const float phoneSize = Camera().OrthographicSize;
    const glm::vec3 discardOnScreen = Cards::DiscardSlot::MyScreenPos;

    world.GetScreen() = {1920, 1080};
    Frame();
    EXPECT_EQ(SizeNotices(), 1);
    EXPECT_NE(Cards::DiscardSlot::MyScreenPos, discardOnScreen) << "the discard slot learns where it shows now";
    for (const Box& piece : TablePieces()) EXPECT_TRUE(Inside(piece, Screen())) << piece << " is cut off in full screen";

    world.GetScreen() = {540, 1170};
    Frame();
    EXPECT_EQ(SizeNotices(), 2);
    EXPECT_NEAR(Camera().OrthographicSize, phoneSize, 1e-4f);
    EXPECT_EQ(Cards::DiscardSlot::MyScreenPos, discardOnScreen) << "back in the window, the view is the window's again";
}

}  // namespace
}  // namespace game_test
