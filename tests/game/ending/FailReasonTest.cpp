/*
 * Loses levels by a confirmed restart, at a dead end and by a bomb, then checks the reason shown,
 * the blast and the scene the fail screen leads back to. FailReasonTest holds the losing moves,
 * and the reason cases pick one through a member pointer. Each move needs a level that is already
 * dealt, since it clicks the level's buttons or uses its cards.
 */
#include <nlohmann/json.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/render/QuadRenderer.h"
#include "game/core/GameManager.h"
#include "game/ui/ingame/BombBlast.h"
#include "tests/CaseName.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

constexpr glm::vec2 BombAt{4.0f, 8.0f};
constexpr glm::vec2 CoverAt{4.0f, 8.5f};
constexpr glm::vec2 PlainAt{-4.0f, 8.0f};

// A covered bomb some moves from going off, and a plain card whose move sets off one at 1.
std::string BombLevel(int moves = 1) {
    nlohmann::json level = nlohmann::json::parse(LevelText(0, {{1, PlainAt}, {14, BombAt, 0}, {6, CoverAt, 1}}));
    // Index 1 is the bomb's place in the list above, so reordering the cards would give the count
    // to another one.
    level["Cards"][1]["RemainingMoves"] = moves;
    return level.dump();
}

// The moves are public because the case list, outside the class, takes their addresses.
class FailReasonTest : public GameFixture {
public:
    // The ways to lose, as the player takes them.
    void Restart() {
        Click("RestartButton");
        Click("RestartYesBtn");
    }
    void GiveUpAtADeadEnd() {
        // Slots 0 to 3 get types 2 to 5, while the open cards are 1 and 6, so nothing matches.
        for (int slot = 0; slot < 4; ++slot) CardInSlot(slot + 2, slot);  // none like the open cards
        Run(1.0f);
        Click("NoMovesRestartBtn");
    }
    void SetOffTheBomb() { DragToSlot(TableCardAt(PlainAt), 0); }
};

struct ReasonCase {
    const char* Name;
    int Group;
    int BombMoves;
    void (FailReasonTest::*Lose)();
    const char* Said;
};

class FailScreenReasonTest : public FailReasonTest, public ::testing::WithParamInterface<ReasonCase> {};

TEST_P(FailScreenReasonTest, SaysWhyTheLevelWasLost) {
    const ReasonCase& c = GetParam();
    // Without discards the player cannot free a slot, which the dead end depends on.
    StartWithLevelText(BombLevel(c.BombMoves), PlayerStart{.Discards = 0}, c.Group);
    Deal();
    // Drops the notices of the start and the deal, so the count below belongs to the losing move.
    notices.Clear();
    (this->*c.Lose)();
    EXPECT_EQ(notices.Count("LevelFail"), 1u);
    // A bomb holds the fail screen back until its blast is over, so the limit is the blast's
    // length plus a small margin.
    ASSERT_TRUE(RunUntil([&] { return Shown(Screens().GetFailScreen()); }, UI::InGame::BombBlast::Length + 0.1f));
    EXPECT_EQ(FailReasonShown(), c.Said);
}

// With 9 moves left the bomb stays out of the restart cases; with 1, the single drag brings it to
// 0.
INSTANTIATE_TEST_SUITE_P(
    Reasons, FailScreenReasonTest,
    ::testing::Values(ReasonCase{"a confirmed restart", 1, 9, &FailReasonTest::Restart, "You restarted the level"},
                      ReasonCase{"a restart at a dead end", 1, 9, &FailReasonTest::GiveUpAtADeadEnd, "No moves left"},
                      ReasonCase{"a bomb at 0", 1, 1, &FailReasonTest::SetOffTheBomb, "The bomb went off"},
                      ReasonCase{"a bomb at 0 without the rooms", 2, 1, &FailReasonTest::SetOffTheBomb, "The bomb went off"}),
    ByCaseName());

// The table is switched off as the level fails; the blast is its own picture where the bomb lay.
TEST_F(FailReasonTest, TheBombShakesWhereItLayAndBursts) {
    StartWithLevelText(BombLevel());
    Deal();
    // Looked up before the drag, while the table is still on; its texture is compared with the
    // blast's picture afterwards.
    Card& bomb = TableCardAt(BombAt);
    SetOffTheBomb();
    auto& blast = *world.FindObjectOfType<UI::InGame::BombBlast>();
    engine::SceneObject& picture = blast.BombPicture->GetObject();
    ASSERT_TRUE(picture.IsActiveSelf());
    EXPECT_FALSE(bomb.GetObject().IsActiveInHierarchy());
    EXPECT_EQ(blast.BombPicture->GetMaterial().MainTexture, bomb.GetComponent<engine::QuadRenderer>()->GetMaterial().MainTexture);
    // It sways about the bomb's place, never far.
    float widest = 0.0f;
    // The picture going off marks the end of the shake. The time limit keeps the loop from running
    // forever if it never does.
    while (picture.IsActiveSelf() && world.Time() < 5.0) {
        widest = std::max(widest, std::abs(picture.GetTransform().Position().x - BombAt.x));
        Frame();
    }
    // The lower bound proves that the picture moved at all; a still one would pass the upper bound
    // alone.
    EXPECT_GT(widest, 0.05f);
    EXPECT_LE(widest, UI::InGame::BombBlast::ShakeAmplitude);
    EXPECT_GT(blast.Burst->ParticleCount(), 0u);
    // The fail screen waits until the burst has spread over the bomb's place.
    EXPECT_FALSE(Shown(Screens().GetFailScreen()));
    // The shake is already over here, so only the rest of the blast's length has to pass.
    Run(UI::InGame::BombBlast::Length - UI::InGame::BombBlast::ShakeDuration);
    EXPECT_TRUE(Shown(Screens().GetFailScreen()));
    ExpectNear(blast.Burst->GetTransform().Position(), {BombAt, UI::InGame::BombBlast::InFront});
}

TEST_F(FailReasonTest, OtherLossesSetNothingOff) {
    StartWithLevelText(BombLevel());
    Deal();
    Restart();
    // Leaves time for a blast that would start late.
    Run(1.0f);
    auto& blast = *world.FindObjectOfType<UI::InGame::BombBlast>();
    EXPECT_FALSE(blast.BombPicture->GetObject().IsActiveSelf());
    EXPECT_EQ(blast.Burst->ParticleCount(), 0u);
}

struct Group {
    const char* Name;
    int Number;
    const char* RoomScreen;
};

class FailScreenWayBackTest : public FailReasonTest, public ::testing::WithParamInterface<Group> {};

TEST_P(FailScreenWayBackTest, LeadsBackToTheRoomScreenOfThePlayersGroup) {
    StartAndDeal(0, TableOf({1, 2}), PlayerStart{}, GetParam().Number);
    Restart();
    Click("BackToRoomBut");
    Run(0.1f);
    EXPECT_EQ(world.ActiveSceneName(), GetParam().RoomScreen);
    // A lost level does not move the player on: the saved level is still the one just played.
    EXPECT_EQ(SavedPlayer()["CurrentLevel"], LevelNumber);
}

INSTANTIATE_TEST_SUITE_P(Groups, FailScreenWayBackTest,
                         ::testing::Values(Group{"WithRooms", 1, Core::GameManager::MainMenuSceneName},
                                           Group{"WithoutRooms", 2, Core::GameManager::MainMenuNoMetaSceneName}),
                         ByCaseName());

}  // namespace
}  // namespace game_test
