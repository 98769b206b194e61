#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/InGameScene.h"
#include "content/scenes/TableLayout.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRect.h"
#include "game/cards/components/CardOpenClose.h"
#include "game/tutorials/IdleHint.h"
#include "game/tutorials/TutorialFinger.h"
#include "game/ui/ingame/InGameCameraManager.h"
#include "game/ui/ingame/SteakSlider.h"
#include "tests/CaseName.h"
#include "tests/game/table/TableLayoutFixture.h"

namespace game_test {
namespace {

using content::InGameScene;
using content::TableLayout;

constexpr glm::ivec2 Phone{540, 1170};
constexpr glm::ivec2 FullHd{1920, 1080};

// Two pairs of each value: merged in a hand slot, they leave the table empty.
const std::vector<TableCard> Pairs = {{1, {-6.0f, 4.0f}}, {1, {-2.0f, 4.0f}}, {2, {2.0f, 4.0f}}, {2, {6.0f, 4.0f}}};

class TableLayoutSwitchTest : public TableLayoutFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        world.GetScreen() = {Phone.x, Phone.y};
    }
    engine::Camera& Camera() { return *engine::Camera::Main(); }
    float PixelsPerUnit() { return static_cast<float>(Camera().PixelHeight()) / (2.0f * Camera().OrthographicSize); }
    static float PhonePixelsPerUnit() {
        return static_cast<float>(Phone.y) / (2.0f * UI::InGame::InGameCameraManager::OrthographicSizeFor(Phone.x, Phone.y));
    }
    std::vector<int> LiveCardIds() {
        std::vector<int> ids;
        for (Card* card : world.FindObjectsOfType<Card>()) ids.push_back(card->InstanceID);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // The table's places and the deck's cards lie where the layout has them, at rest.
    void ExpectLaidOut(const TableLayout& layout) {
        ExpectPlacesLaidOut(layout);
        for (const engine::Ref<Card>& ref : Deck().GetOpenedCardsInDeck())
            if (Card* card = ref.Get()) {
                EXPECT_NEAR(card->GetTransform().Position().x, layout.DeckOpenCard.x, 1e-4f) << "an open deck card";
                EXPECT_NEAR(card->GetTransform().Position().y, layout.DeckOpenCard.y, 1e-4f) << "an open deck card";
            }
        for (const engine::Ref<Card>& ref : Deck().GetClosedCardsInDeck())
            if (Card* card = ref.Get()) {
                const glm::vec3 at = card->GetTransform().Position();
                EXPECT_NEAR(at.y, layout.Deck.y, 1e-4f) << "a closed deck card";
                EXPECT_LE(std::abs(at.x - layout.Deck.x), Cards::DeckManager::DeckWidth / 2) << "a closed deck card";
                EXPECT_TRUE(Near(Xy(card->InitPos), Xy(at))) << "a closed deck card rests where it lies";
            }
    }
};

// Played across a window that turns wide, upright and wide again, the level keeps every card it
// had, lays its places out for each shape, frames them no smaller than a phone does, and is won.
TEST_F(TableLayoutSwitchTest, ALevelPlayedThroughResizesKeepsItsCardsInTheirNewPlacesAndIsWon) {
    StartAndDeal(3, Pairs, PlayerStart{.WildCards = 1});
    DragToSlot(TableCardAt(Pairs[0].At), 0);
    Run(0.5f);
    const std::vector<int> cards = LiveCardIds();

    Resize(FullHd);
    EXPECT_EQ(LiveCardIds(), cards) << "no card is lost or made twice";
    ExpectLaidOut(TableLayout::Across());
    EXPECT_GE(PixelsPerUnit(), PhonePixelsPerUnit());
    DragToSlot(TableCardAt(Pairs[1].At), 0);
    Run(0.5f);
    ASSERT_NE(Slot(0).GetCurrentCard(), nullptr);
    EXPECT_EQ(Slot(0).GetCurrentCard()->TypeID, 2) << "the pair merged in the slot's new place";

    Resize(Phone);
    ExpectLaidOut(TableLayout::Upright());
    EXPECT_NEAR(Camera().OrthographicSize, UI::InGame::InGameCameraManager::OrthographicSizeFor(Phone.x, Phone.y), 1e-4f)
        << "an upright window keeps the phone's camera";
    EXPECT_TRUE(Near(Xy(Camera().GetTransform().Position()), glm::vec2(0.0f)));
    DragToSlot(TableCardAt(Pairs[2].At), 0);
    Run(0.5f);

    Resize({1280, 720});
    ExpectLaidOut(TableLayout::Across());
    DragToSlot(TableCardAt(Pairs[3].At), 1);
    ASSERT_TRUE(RunUntil([this] { return notices.Count("LevelSuccess") == 1; }, 15.0f));
    EXPECT_TRUE(Shown(Screens().GetWinScreen()));
}

// The idle hint gliding to a hand slot when the window turns glides to where the slot lies now.
TEST_F(TableLayoutSwitchTest, TheHintFingerShowsThePlacesWhereTheyLieNow) {
    StartAndDeal(0, {{1, {-4.0f, 8.0f}}, {3, {4.0f, 8.0f}}});
    auto& finger = *world.FindObjectOfType<Tutorials::TutorialFinger>();
    ASSERT_TRUE(RunUntil([&finger] { return finger.IsShowing(); }, Tutorials::IdleHint::IdleSeconds + 1.0f));
    Resize(FullHd);
    Run(Tutorials::TutorialFinger::ShowSpeed - 0.1f);
    ASSERT_TRUE(finger.IsShowing());
    const glm::vec2 at = Xy(finger.GetTransform().Position());
    float nearest = 1e9f;
    for (const glm::vec2 slot : TableLayout::Across().HandSlots) nearest = std::min(nearest, glm::distance(at, slot));
    EXPECT_LT(nearest, 0.5f) << "the glide ends at (" << at.x << ", " << at.y << ")";
}

// The streak bar over its hand slot stays over it when the slot moves.
TEST_F(TableLayoutSwitchTest, TheStreakBarStaysOverItsHandSlot) {
    StartAndDeal(0, Pairs);
    DragToSlot(TableCardAt(Pairs[0].At), 1);
    DragToSlot(TableCardAt(Pairs[1].At), 1);
    Run(0.5f);
    auto& bar = *world.FindObjectOfType<UI::InGame::SteakSlider>();
    ASSERT_TRUE(Near(Xy(bar.GetTransform().Position()), Slot(1).GetStreakSliderPlaceUIPos()));
    Resize(FullHd);
    EXPECT_TRUE(Near(Xy(bar.GetTransform().Position()), Slot(1).GetStreakSliderPlaceUIPos()));
}

struct FlightCase {
    const char* Name;
    glm::ivec2 From;
    glm::ivec2 To;
};

class CardInFlightTest : public TableLayoutSwitchTest, public ::testing::WithParamInterface<FlightCase> {
protected:
    void SetUp() override {
        TableLayoutSwitchTest::SetUp();
        world.GetScreen() = {GetParam().From.x, GetParam().From.y};
    }
    TableLayout Target() { return TableLayout::For(world.GetScreen()); }
};

// The deck's card that is on its way to the open spot when the window turns lands on the spot
// where it lies now, and the next tap opens the next card there too.
TEST_P(CardInFlightTest, ADeckCardOpeningWhenTheWindowTurnsLandsOnTheSpotsNewPlace) {
    StartAndDeal(3, Pairs);
    TapDeck();
    Frame();
    Card* flying = Deck().GetCurrentOpenCard();
    ASSERT_NE(flying, nullptr);
    Resize(GetParam().To);
    Run(Cards::CardComponents::CardOpenClose::OpenDeckCardAnimDuration + 0.5f);
    ExpectLaidOut(Target());
    EXPECT_TRUE(Near(Xy(flying->GetTransform().Position()), Target().DeckOpenCard));
    TapDeck();
    Run(1.0f);
    EXPECT_TRUE(Near(Xy(Deck().GetCurrentOpenCard()->GetTransform().Position()), Target().DeckOpenCard));
}

// The deck's cards flying into the row at the start of the level, and the table's cards being
// dealt, all come to rest where the new layout has them.
TEST_P(CardInFlightTest, TheDeckBuiltAndTheTableDealtWhileTheWindowTurnsEndInTheNewLayout) {
    Start(4, Pairs, PlayerStart{.WildCards = 2});
    Run(0.3f);
    Resize(GetParam().To);
    Deal();
    ExpectLaidOut(Target());
    for (const TableCard& card : Pairs) EXPECT_TRUE(Near(Xy(TableCardAt(card.At).GetTransform().Position()), card.At));
    EXPECT_EQ(WildSlot().SpawnedWildCards.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Turns, CardInFlightTest,
                         ::testing::Values(FlightCase{"upright to wide", Phone, FullHd}, FlightCase{"wide to upright", FullHd, Phone}),
                         ByCaseName{});

// However often the window changes, what it shows is framed for its shape as it is now.
TEST_F(TableLayoutSwitchTest, AnySequenceOfResizesLeavesNothingSmallerThanOnAPhone) {
    StartAndDeal(3, Pairs);
    DragToSlot(TableCardAt(Pairs[0].At), 2);
    const glm::ivec2 sizes[] = {FullHd, {1280, 1400}, {1280, 720}, Phone, {2560, 1440}, {900, 1000}, {1200, 1300}, FullHd, {1080, 2340}};
    for (const glm::ivec2 size : sizes) {
        Resize(size);
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        ExpectLaidOut(TableLayout::For(world.GetScreen()));
        if (size.x >= Phone.x && size.y >= Phone.y) {
            EXPECT_GE(PixelsPerUnit(), PhonePixelsPerUnit() - 1e-3f);
        }
    }
}

class OpenPanelTest;

struct PanelCase {
    const char* Name;
    const char* Root;
    void (OpenPanelTest::*Open)();
};

class OpenPanelTest : public TableLayoutSwitchTest, public ::testing::WithParamInterface<PanelCase> {
public:
    void WinTheLevel() {
        for (size_t i = 0; i < Pairs.size(); ++i) DragToSlot(TableCardAt(Pairs[i].At), static_cast<int>(i / 2));
        ASSERT_TRUE(RunUntil([this] { return notices.Count("LevelSuccess") == 1; }, 15.0f));
    }
    void AskToLeave() { Click(Screens().BackButton.Get()); }
};

// A panel open on a phone when the window turns wide is still seen whole.
TEST_P(OpenPanelTest, APanelOpenWhenTheWindowTurnsIsSeenWhole) {
    StartAndDeal(3, Pairs);
    (this->*GetParam().Open)();
    Run(1.0f);
    Resize({1280, 720});
    Run(0.5f);
    engine::SceneObject& root = Object(GetParam().Root);
    ASSERT_TRUE(root.IsActiveInHierarchy());
    engine::UIRect* panel = nullptr;
    for (engine::Transform* child : root.GetTransform().Children())
        if (child->GetObject().Name == "Panel") panel = child->GetObject().GetComponent<engine::UIRect>();
    ASSERT_NE(panel, nullptr);
    const engine::UIRect::ScreenRect shown = panel->ScreenBounds();
    EXPECT_GE(shown.Min.x, -0.5f);
    EXPECT_GE(shown.Min.y, -0.5f);
    EXPECT_LE(shown.Max.x, 1280.5f);
    EXPECT_LE(shown.Max.y, 720.5f);
}

INSTANTIATE_TEST_SUITE_P(Panels, OpenPanelTest,
                         ::testing::Values(PanelCase{"leave question", "LeaveLevelWarning", &OpenPanelTest::AskToLeave},
                                           PanelCase{"win screen", "WinScreen", &OpenPanelTest::WinTheLevel}),
                         ByCaseName{});

}  // namespace
}  // namespace game_test
