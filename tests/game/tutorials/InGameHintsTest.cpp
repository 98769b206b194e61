/*
 * Starts levels with a chosen player history and checks which slots are in play, which hint panels
 * show, what closes them and how the finger points. Progress builds the history, Start or
 * StartAndDeal runs a level from it, and Shown, Pointing and SavedHints read the outcome from the
 * canvas, the finger and the save file. Panels ignore presses for a while after they open, so the
 * order and length of the waits around each tap matter.
 */
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "content/tutorials/InGameHints.h"
#include "game/cards/DeckManager.h"
#include "game/cards/WildCardSlot.h"
#include "game/tutorials/SlotManager.h"
#include "game/tutorials/TutorialFinger.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

class InGameHintsTest : public GameFixture {
protected:
    // A player with that many levels played and wild cards, and the once-only hints as given.
    static PlayerStart Progress(int totalLevelsPlayed, int wildCards = 0, bool wildCardHintShown = true, bool first2048HintShown = true) {
        // By default both once-only hints count as shown already, so a test meets one only if it
        // passes false for it.
        return PlayerStart{.WildCards = wildCards,
                           .TotalLevelsPlayed = totalLevelsPlayed,
                           .WildCardHintShown = wildCardHintShown,
                           .First2048HintShown = first2048HintShown};
    }
    nlohmann::json SavedHints() {
        // Read from disk on each call, so a flag found here has really been written by then. A
        // missing or broken file makes the parse throw.
        std::ifstream in(data / "Tutorial.sav");
        return nlohmann::json::parse(in);
    }
    // Panels are found on the hints' canvas, shown or not.
    bool Shown(const std::string& name) {
        for (engine::Transform* panel : Object(content::InGameHints::CanvasName).GetTransform().Children())
            if (panel->GetObject().Name == name) return panel->GetObject().IsActiveInHierarchy();
        // A misspelt name fails the test here; a bare false would let an EXPECT_FALSE on it pass.
        ADD_FAILURE() << "no panel " << name;
        return false;
    }
    bool Pointing() { return world.FindObjectOfType<Tutorials::TutorialFinger>()->IsShowing(); }
    // A press and release on the bare felt between the table and the slots.
    void Tap() {
        Press({0.0f, -3.5f, 0.0f});
        Release({0.0f, -3.5f, 0.0f});
    }
};

// The values up to WildCardHintShown set up the player; the last three are what must then be in
// play.
struct SlotCase {
    const char* Name;
    int LevelsPlayed;
    int WildCards;
    bool WildCardHintShown;
    bool DeckInPlay;
    bool DiscardInPlay;
    bool WildCardSlotInPlay;
};

class SlotsByProgressTest : public InGameHintsTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotsByProgressTest, TheSlotsInPlayFollowTheLevelsPlayed) {
    const SlotCase& c = GetParam();
    Start(3, {{1, {-4.0f, 8.0f}}, {3, {4.0f, 8.0f}}}, Progress(c.LevelsPlayed, c.WildCards, c.WildCardHintShown));
    Frame();
    EXPECT_EQ(!world.FindObjectOfType<Cards::DeckManager>()->IsDisabled(), c.DeckInPlay);
    EXPECT_EQ(world.FindObjectOfType<Tutorials::SlotManager>()->DiscardSlot->IsActiveInHierarchy(), c.DiscardInPlay);
    EXPECT_EQ(!world.FindObjectOfType<Cards::WildCardSlot>()->IsDisabled(), c.WildCardSlotInPlay);
}

// Four levels played put none of the three in play, seven bring the deck, and ten with the hint
// shown bring the discard and wild card slots too. In the last row three levels are too few for
// the deck and discard, yet two owned wild cards are enough for their slot.
INSTANTIATE_TEST_SUITE_P(Progress, SlotsByProgressTest,
                         ::testing::Values(SlotCase{"FourPlayed", 4, 0, false, false, false, false},
                                           SlotCase{"SevenPlayed", 7, 0, false, true, false, false},
                                           SlotCase{"TenPlayedHintShown", 10, 0, true, true, true, true},
                                           // Wild cards from the tutorial are usable before their hint has run.
                                           SlotCase{"WildCardsOwnedHintPending", 3, 2, false, false, false, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(InGameHintsTest, TheFirstLevelOpensOneSlotAndGuidesTheMergesIntoIt) {
    // In one slot 1 and 1 make a 2, and the dealt 2 then makes it a 3. The dealt 3 stays on the
    // table.
    StartAndDeal(0, {{1, {-4.0f, 8.0f}}, {1, {0.0f, 8.0f}}, {2, {4.0f, 8.0f}}, {3, {0.0f, 2.0f}}}, Progress(1));
    for (int i : {1, 2, 3}) EXPECT_TRUE(Slot(i).GetIsLocked()) << i;
    EXPECT_FALSE(Slot(0).GetIsLocked());
    EXPECT_TRUE(Pointing());

    Drag(CardAt({-4.0f, 8.0f}), Slot(1));  // a locked slot takes nothing
    // Long enough for the refused card to return to its spot, where CardAt looks for it again
    // below.
    Run(1.5f);
    EXPECT_FALSE(Slot(1).GetIsFull());
    EXPECT_FALSE(Shown("MergeInfo"));

    Drag(CardAt({-4.0f, 8.0f}), Slot(0));
    EXPECT_TRUE(Shown("MergeInfo"));
    EXPECT_TRUE(Pointing());
    Run(0.5f);
    Drag(CardAt({0.0f, 8.0f}), Slot(0));
    // The finger leaves with the first merge, but the panel stays until the second.
    EXPECT_FALSE(Pointing());
    Run(0.5f);
    Drag(CardAt({4.0f, 8.0f}), Slot(0));
    EXPECT_FALSE(Shown("MergeInfo"));
    EXPECT_TRUE(Shown("EndGameInfo"));
}

TEST_F(InGameHintsTest, ALevelAfterTheFirstShowsNoGuidedMerge) {
    // Two equal cards lie ready, so a guided merge would be possible; only the level count rules
    // it out.
    StartAndDeal(0, {{1, {-4.0f, 8.0f}}, {1, {4.0f, 8.0f}}}, Progress(2));
    for (int i : {0, 1, 2, 3}) EXPECT_FALSE(Slot(i).GetIsLocked()) << i;
    EXPECT_FALSE(Pointing());
}

// The deck's hint at five levels played: a press in the first 3 s changes nothing, the next one closes it.
TEST_F(InGameHintsTest, ThePointingHintClosesOnlyOnAPressAfterThreeSeconds) {
    StartAndDeal(2, {{1, {-4.0f, 8.0f}}, {3, {4.0f, 8.0f}}}, Progress(5));
    EXPECT_TRUE(Shown("TutorialDeckSlotInfo"));
    EXPECT_TRUE(Pointing());
    Tap();
    EXPECT_TRUE(Shown("TutorialDeckSlotInfo"));
    Run(3.0f);
    // The early press is not remembered: the panel is still up after the wait and needs a new
    // press.
    EXPECT_TRUE(Shown("TutorialDeckSlotInfo"));
    Tap();
    EXPECT_FALSE(Shown("TutorialDeckSlotInfo"));
    EXPECT_FALSE(Pointing());
}

TEST_F(InGameHintsTest, TheFirstWildCardEverShowsItsHintOnceAndTheFlagIsSavedAtOnce) {
    StartAndDeal(0, {{1, {-4.0f, 8.0f}}, {3, {4.0f, 8.0f}}}, Progress(20, 0, false, true));
    PlayerManager().AddWildCard(1);
    EXPECT_TRUE(Shown("WildCardInfo"));
    EXPECT_EQ(SavedHints()["IsFirstWildCardGiven"], true);
    // Saving one flag must not lose the other, which was already set at the start.
    EXPECT_EQ(SavedHints()["IsFirst2048Given"], true);
    Run(3.1f);
    Tap();
    EXPECT_FALSE(Shown("WildCardInfo"));
    // The flag set by the first wild card keeps the panel from coming back for the second.
    PlayerManager().AddWildCard(1);
    EXPECT_FALSE(Shown("WildCardInfo"));
}

TEST_F(InGameHintsTest, TheFirst2048ShowsTwoPanelsTheSecondUntilThePressAfterIt) {
    // Type 10 is 1024, as 2 to the 10th, so merging the two makes the 2048. The third card keeps
    // the table from being empty.
    StartAndDeal(0, {{10, {-4.0f, 8.0f}}, {10, {4.0f, 8.0f}}, {1, {0.0f, 2.0f}}}, Progress(20, 0, true, false));
    Drag(CardAt({-4.0f, 8.0f}), Slot(0));
    Run(0.5f);
    Drag(CardAt({4.0f, 8.0f}), Slot(0));
    EXPECT_TRUE(Shown("Tut2048Info"));
    EXPECT_EQ(SavedHints()["IsFirst2048Given"], true);
    Tap();
    // The first panel leaves by time, not by the press above: still up at 2.8 s, gone at 3.1 s.
    Run(2.8f);
    EXPECT_TRUE(Shown("Tut2048Info"));
    Run(0.3f);
    EXPECT_FALSE(Shown("Tut2048Info"));
    EXPECT_TRUE(Shown("Tut2048ComboInfo"));
    Run(3.0f);
    // The second panel has no such time limit and stays until pressed.
    EXPECT_TRUE(Shown("Tut2048ComboInfo"));
    Tap();
    EXPECT_FALSE(Shown("Tut2048ComboInfo"));
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

using Orientation = Tutorials::TutorialFinger::TutFingerPointOrientation;

struct PointCase {
    const char* Name;
    Orientation Side;
    glm::vec2 From;
    glm::vec2 To;
};

class FingerPointTest : public InGameHintsTest, public ::testing::WithParamInterface<PointCase> {};

// From (1, 1) with offset 2: the finger taps towards the point from its side, once a second.
TEST_P(FingerPointTest, TapsTowardsThePointFromItsSideOnceASecond) {
    const PointCase& c = GetParam();
    Start(0, {{1, {-4.0f, 8.0f}}});
    Frame();
    auto& finger = *world.FindObjectOfType<Tutorials::TutorialFinger>();
    // Taken before pointing starts, as Kill must bring the finger back here.
    const glm::vec3 rest = finger.GetTransform().Position();
    finger.PointWithFinger({1.0f, 1.0f, 0.0f}, 2.0f, c.Side);
    const float z = Tutorials::TutorialFinger::ShowPosZ;
    ExpectNear(finger.GetTransform().Position(), {c.From, z});
    // Two frames short of a second the finger is at the near end of its tap; three frames later it
    // has just started over, hence the wider tolerance there.
    Run(1.0f - 2 * Dt);
    ExpectNear(finger.GetTransform().Position(), {c.To, z}, 0.01f);
    Run(3 * Dt);
    ExpectNear(finger.GetTransform().Position(), {c.From, z}, 0.1f);
    finger.Kill();
    ExpectNear(finger.GetTransform().Position(), rest);
    EXPECT_FALSE(finger.IsShowing());
}

// A tap starts one unit beyond the offset and ends at the offset: for Below, y goes from 1 + 2 + 1
// = 4 to 1 + 2 = 3. Below thus puts the finger at the larger y, and Right at the smaller x.
INSTANTIATE_TEST_SUITE_P(Sides, FingerPointTest,
                         ::testing::Values(PointCase{"Below", Orientation::Below, {1.0f, 4.0f}, {1.0f, 3.0f}},
                                           PointCase{"Above", Orientation::Above, {1.0f, -2.0f}, {1.0f, -1.0f}},
                                           PointCase{"Right", Orientation::Right, {-2.0f, 1.0f}, {-1.0f, 1.0f}},
                                           PointCase{"Left", Orientation::Left, {4.0f, 1.0f}, {3.0f, 1.0f}}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace game_test
