/*
 * Checks the bar that accompanies a streak: where it stands, how many of its five segments are
 * lit, when it hides, and the wild card that flies off at five. StartStreak and Step raise the
 * combo events, and Segments, BarAlpha and FlyingWildCards read the result. The bar is read right
 * after an event without running a frame, so it has to react inside the event call; only the
 * flight needs game time.
 */
#include "engine/render/Camera.h"
#include "engine/ui/UIImage.h"
#include "game/cards/WildCardSlot.h"
#include "game/core/events/ComboManagerEvents.h"
#include "game/core/events/CoreEvents.h"
#include "tests/game/GameFixture.h"
#include "game/ui/ingame/SteakSlider.h"
#include "game/ui/ingame/WildCardInUIImg.h"

namespace game_test {
namespace {

using Cards::Events::ComboManagerEvents;

// The streak's notices raised as the combo manager raises them.
class StreakSliderTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartAndDeal(0, {{1, {0.0f, 6.0f}}});
        _slider = world.FindObjectOfType<UI::InGame::SteakSlider>();
    }

    // Kept, since the screens switch the slider's object off when the level ends.
    UI::InGame::SteakSlider& Slider() { return *_slider; }
    void StartStreak(int slotIndex) {
        // The start event carries the slot where the bar has to stand, the increase carries the
        // count that lights the first segment.
        ComboManagerEvents::OnStreakStarted.Invoke(&Slot(slotIndex));
        ComboManagerEvents::OnStreakIncreased.Invoke(1);
    }
    void Step(int amount) {
        ComboManagerEvents::OnStreakIncreased.Invoke(amount);
        // Step(5) therefore raises two events and Step(6) only one.
        if (amount % 5 == 0) ComboManagerEvents::AddWildCard.Invoke();
    }
    // Which of the five segments are lit, as "x" and "-".
    std::string Segments() {
        std::string lit;
        // A missing fill image reads as unlit instead of being dereferenced.
        for (const auto& fill : Slider().FillImages) lit += fill && fill->IsEnabled() ? 'x' : '-';
        return lit;
    }
    // The bar hides by transparency, so the alpha of its Back picture tells whether it can be
    // seen: 0 hidden, 1 shown.
    float BarAlpha() { return Slider().GetTransform().FindChild("Back")->GetObject().GetComponent<engine::UIImage>()->Color.A; }
    std::vector<engine::SceneObject*> FlyingWildCards() {
        std::vector<engine::SceneObject*> found;
        for (auto* picture : world.FindObjectsOfType<UI::InGame::WildCardInUIImg>()) found.push_back(&picture->GetObject());
        return found;
    }
    glm::vec2 SliderPlaceOf(int slotIndex) { return Slot(slotIndex).GetStreakSliderPlaceUIPos(); }

private:
    UI::InGame::SteakSlider* _slider = nullptr;
};

// Shown, every picture of the bar is tinted opaque white, translucent pictures included.
TEST_F(StreakSliderTest, ShownTheBarIsOpaqueWhiteEverywhere) {
    StartStreak(0);
    for (engine::UIImage* image : Slider().GetObject().GetComponentsInChildren<engine::UIImage>(true)) {
        // Adds the picture's name to a failure, since the loop alone would not tell which picture
        // had the wrong colour.
        SCOPED_TRACE(image->GetObject().Name);
        EXPECT_TRUE(image->Color == engine::Color::White());
    }
}

TEST_F(StreakSliderTest, AStreakOfFiveFillsTheBarAndSendsOneWildCardToTheSlotAndTheSixthStartsOver) {
    EXPECT_EQ(BarAlpha(), 0.0f);
    StartStreak(1);
    EXPECT_EQ(BarAlpha(), 1.0f);
    const glm::vec3 bar = Slider().GetTransform().Position();
    EXPECT_NEAR(glm::length(glm::vec2(bar) - SliderPlaceOf(1)), 0.0f, 0.01f);
    EXPECT_EQ(Segments(), "x----");
    // Stops at 4, the last count before a wild card is due, to show that none flies early.
    for (int amount = 2; amount <= 4; ++amount) Step(amount);
    EXPECT_EQ(Segments(), "xxxx-");
    EXPECT_TRUE(FlyingWildCards().empty());
    Step(5);
    EXPECT_EQ(Segments(), "xxxxx");
    ASSERT_EQ(FlyingWildCards().size(), 1u);

    // The runs add up to 0.5, 0.95 and 1.0 s. At 0.5 s the card has about twice its normal scale,
    // at 0.95 s it still exists, and at 1.0 s it is gone. The sixth step comes at 0.95 s, so the
    // bar must start over without waiting for the flight to end.
    engine::Ref<engine::SceneObject> flying(FlyingWildCards().front());
    Run(0.5f);
    ASSERT_TRUE(flying);
    EXPECT_NEAR(flying->GetTransform().LocalScale().x, 2.0f, 0.1f);
    Run(0.45f);
    ASSERT_TRUE(flying);
    Step(6);
    EXPECT_EQ(Segments(), "x----");
    Run(0.05f);
    EXPECT_FALSE(flying);
}

// Where the level started with the wild card slot on screen, even if it moves later.
TEST_F(StreakSliderTest, TheFlyingWildCardEndsAtTheWildCardSlotsScreenPositionOfTheLevelStart) {
    const Cards::WildCardSlot* slot = world.FindObjectOfType<Cards::WildCardSlot>();
    // Taken before the slot is moved to the origin below, so a flight that followed the slot would
    // miss this point.
    const glm::vec3 screen = engine::Camera::Main()->WorldToScreenPoint(slot->GetTransform().Position());
    StartStreak(0);
    for (int amount = 2; amount <= 5; ++amount) Step(amount);
    engine::Ref<engine::SceneObject> flying(FlyingWildCards().front());
    world.FindObjectOfType<Cards::WildCardSlot>()->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    // Three frames before the end the card still exists and must already be within half a unit of
    // its goal on both axes.
    Run(UI::InGame::SteakSlider::WildCardFlightDuration - 3 * Dt);
    ASSERT_TRUE(flying);
    EXPECT_NEAR(flying->GetTransform().Position().x, screen.x, 0.5f);
    EXPECT_NEAR(flying->GetTransform().Position().y, screen.y, 0.5f);
}

TEST_F(StreakSliderTest, ABrokenStreakHidesTheBarAndTheNextStartsWithOneSegmentAtItsSlot) {
    StartStreak(0);
    Step(2);
    Step(3);
    // Three segments are lit at the break, so a next streak that carried on from them would show
    // four instead of one.
    ComboManagerEvents::OnStreakBroken.Invoke();
    EXPECT_EQ(BarAlpha(), 0.0f);
    StartStreak(2);
    EXPECT_EQ(BarAlpha(), 1.0f);
    EXPECT_EQ(Segments(), "x----");
    EXPECT_NEAR(glm::length(glm::vec2(Slider().GetTransform().Position()) - SliderPlaceOf(2)), 0.0f, 0.01f);
}

TEST_F(StreakSliderTest, TheBarHidesWhenTheLevelEnds) {
    StartStreak(0);
    Core::Events::CoreEvents::OnLevelFail.Invoke();
    EXPECT_EQ(BarAlpha(), 0.0f);
}

}  // namespace
}  // namespace game_test
