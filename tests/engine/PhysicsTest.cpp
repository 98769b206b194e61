/*
 * Places box colliders in a world and checks which ones box casts, rays and overlap tests report,
 * and in which order. The viewer is on the negative z side, so a smaller z lies nearer to the
 * viewer. Expected lists run from the nearest hit to the farthest along the cast. The queries are
 * not told to ignore a collider, so a card swept with its own box finds itself first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace {

using engine::Physics;

// Cards of 2 x 3 lying flat, 0.1 thick, as on the table.
class PhysicsTest : public ::testing::Test {
protected:
    // Position is the middle of the card, since the collider's own centre is zero. A size of {2,
    // 3, 0.1} thus reaches 1, 1.5 and 0.05 to either side, and turnDegrees turns it about z,
    // within the table plane.
    engine::BoxCollider& Card(const std::string& name, glm::vec3 position, float turnDegrees = 0.0f,
                              glm::vec3 size = {2, 3, 0.1f}) {
        auto& o = world.CreateObject(name);
        o.GetTransform().SetPosition(position);
        o.GetTransform().SetEulerAngles({0, 0, turnDegrees});
        return o.AddComponent<engine::BoxCollider>(glm::vec3(0.0f), size);
    }
    static std::vector<std::string> Names(const std::vector<engine::RaycastHit>& hits) {
        std::vector<std::string> names;
        for (auto& h : hits) names.push_back(h.Collider->GetObject().Name);
        return names;
    }
    // The cover sweep of a card: its own box moved toward the viewer.
    std::vector<std::string> Above(engine::BoxCollider& card, float distance = 100.0f) {
        // The box's extents are given along its own axes, so the card's rotation has to be passed
        // along for a turned card to be swept as it lies.
        auto box = card.WorldBox();
        return Names(Physics::BoxCastAll(box.Center, box.HalfExtents, {0, 0, -1}, card.GetTransform().Rotation(), distance));
    }
    engine::World world;
};

TEST_F(PhysicsTest, SweepTowardTheViewerFindsTheBoxOnTopAndNotTheOneBeside) {
    auto& below = Card("below", {0, 0, 0});
    // The lower card covers x -1..1 and y -1.5..1.5. This one covers x 0.5..2.5 and y 0.5..3.5, so
    // they share a corner area.
    Card("onTop", {1.5f, 2.0f, -0.3f});
    // Its left edge is at 2.05 - 1 = 1.05, a gap of 0.05 from the lower card's edge at 1.
    Card("beside", {2.05f, 0, -0.3f});
    Card("behind", {0, 0, 0.3f});
    EXPECT_EQ(Above(below), (std::vector<std::string>{"below", "onTop"}));
}

TEST_F(PhysicsTest, TurnedBoxesAreTestedAsTheyLieNotByTheirBoundingSquares) {
    auto& below = Card("below", {0, 0, 0}, 0.0f, {2, 2, 0.1f});
    // Turned 45 degrees at (2, 2) it shows the first box's corner a flat edge 0.41 away, although its
    // bounding square reaches down to x and y 0.59.
    Card("nearCorner", {2, 2, -0.3f}, 45.0f, {2, 2, 0.1f});
    // Half the diagonal of a 2 x 2 square is about 1.41, so the corner pointing left reaches x
    // 0.89, inside the first box's edge at 1.
    Card("acrossEdge", {2.3f, 0, -0.6f}, 45.0f, {2, 2, 0.1f});
    EXPECT_EQ(Above(below), (std::vector<std::string>{"below", "acrossEdge"}));
}

TEST_F(PhysicsTest, CastReportsTheDistanceToFirstContactAndStopsAtMaxDistance) {
    auto& below = Card("below", {0, 0, 0});
    Card("far", {0, 0, -5.0f});
    auto hits = Physics::BoxCastAll(below.WorldCenter(), below.WorldBox().HalfExtents, {0, 0, -1});
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"below", "far"}));
    EXPECT_FLOAT_EQ(hits[0].Distance, 0.0f) << "a box that overlaps at the start is hit at once";
    EXPECT_NEAR(hits[1].Distance, 4.9f, 1e-4f) << "faces 4.9 apart";
    // Point is where the centre of the cast box stands at contact, 0 - 4.9, and not the touched
    // face, which lies at -4.95.
    EXPECT_NEAR(hits[1].Point.z, -4.9f, 1e-4f);
    // The gap is 4.9, so a sweep of 4.8 falls just short and one of 4.95 just reaches.
    EXPECT_EQ(Above(below, 4.8f), (std::vector<std::string>{"below"}));
    EXPECT_EQ(Above(below, 4.95f), (std::vector<std::string>{"below", "far"}));
}

TEST_F(PhysicsTest, HeldCardSweepingAwayFindsSlotsUnderItsOutline) {
    auto& held = Card("held", {0.5f, -0.4f, -30.0f});
    auto& slot = Card("slot", {0, 0, 0}, 0.0f, {2.2f, 3.2f, 0.1f});
    slot.GetObject().Tag = "HandSlot";
    Card("otherSlot", {4, 0, 0}, 0.0f, {2.2f, 3.2f, 0.1f});
    auto box = held.WorldBox();
    // The held card covers x -0.5..1.5 and y -1.9..1.1, which overlaps the slot around the origin.
    // The other slot only begins at x 4 - 1.1 = 2.9.
    auto hits = Physics::BoxCastAll(box.Center, box.HalfExtents, {0, 0, 1}, held.GetTransform().Rotation(), 100.0f);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"held", "slot"}));
}

TEST_F(PhysicsTest, SwitchedOffInactiveAndDestroyedCollidersAreNeverHit) {
    auto& below = Card("below", {0, 0, 0});
    auto& off = Card("off", {0, 0, -0.3f});
    auto& hidden = Card("hidden", {0, 0, -0.6f});
    auto& gone = Card("gone", {0, 0, -0.9f});
    off.SetEnabled(false);
    hidden.GetObject().SetActive(false);
    world.Destroy(gone.GetObject());
    // Destroy takes effect for casts at once, although the object is only freed by the Step
    // further down.
    EXPECT_EQ(Above(below), (std::vector<std::string>{"below"}));

    off.SetEnabled(true);
    hidden.GetObject().SetActive(true);
    EXPECT_EQ(Above(below), (std::vector<std::string>{"below", "off", "hidden"}));
    world.Step(1.0f / 60);  // the destroyed object is freed
    EXPECT_EQ(Above(below), (std::vector<std::string>{"below", "off", "hidden"}));
}

TEST_F(PhysicsTest, ABoxMidFlipIsCastExactly) {
    auto& below = Card("below", {0, 0, 0});
    // Standing on its long side (turned 90 degrees about y): 0.1 wide in x, 2 deep in z.
    auto& flipping = Card("flipping", {1.1f, 0, -1.2f});
    flipping.GetTransform().SetEulerAngles({0, 90, 0});
    // It covers x 1.05..1.15, just past the lower card's edge at 1. Moved to 0.9 it covers
    // 0.85..0.95 and is hit.
    EXPECT_EQ(Above(below), (std::vector<std::string>{"below"})) << "it stands just right of the box";
    flipping.GetTransform().SetPosition({0.9f, 0, -1.2f});
    EXPECT_EQ(Above(below), (std::vector<std::string>{"below", "flipping"}));
}

TEST_F(PhysicsTest, ColliderFollowsItsObjectsScaleAndCentre) {
    auto& parent = world.CreateObject("parent");
    parent.GetTransform().SetLocalScale({2, 2, 1});
    auto& child = world.CreateObject("child", &parent);
    child.GetTransform().SetLocalPosition({1, 0, 0});
    child.AddComponent<engine::BoxCollider>(glm::vec3(0.5f, 0, 0), glm::vec3(1, 1, 1));
    // Centre at parent space 1.5 -> world 3; half width 0.5 * 2 = 1, so it spans x 2..4.
    EXPECT_EQ(Physics::OverlapBox({1.95f, 0, 0}, {0.1f, 0.1f, 0.1f}).size(), 1u);
    // The first query covers x 1.85..2.05 and touches the left edge at 2. This one starts at 4.05,
    // just beyond the right edge at 4.
    EXPECT_EQ(Physics::OverlapBox({4.15f, 0, 0}, {0.1f, 0.1f, 0.1f}).size(), 0u);
}

TEST_F(PhysicsTest, RaysHitNearestFirstAndMissWhatLiesBeside) {
    Card("low", {0, 0, 0});
    Card("high", {0.5f, 0, -0.3f});
    Card("aside", {5, 0, -0.6f});
    engine::Ray down{{0, 0, -60}, {0, 0, 1}};
    EXPECT_EQ(Names(Physics::RaycastAll(down)), (std::vector<std::string>{"high", "low"}));
    auto nearest = Physics::Raycast(down);
    ASSERT_TRUE(nearest);
    // The ray starts at z -60 and meets the upper card's near face at -0.3 - 0.05 = -0.35, after
    // 59.65.
    EXPECT_NEAR(nearest->Distance, 60 - 0.3f - 0.05f, 1e-4f);
    EXPECT_NEAR(nearest->Point.z, -0.35f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(down, 10.0f));
    // At x 3 the ray passes between the upper card, which ends at 1.5, and the one aside, which
    // begins at 4.
    EXPECT_FALSE(Physics::Raycast({{3, 0, -60}, {0, 0, 1}}));
}

}  // namespace
