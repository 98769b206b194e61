/*
 * Checks small helpers for lists, integers, transforms, UI rectangles and rigid bodies, one
 * behaviour per test. The list and integer helpers run on tables of cases, while the transform
 * tests build objects in a fresh World. Parents there are moved, turned or scaled on purpose, so
 * that mixing up local and world space gives a wrong number.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/common/CorvaneExtensionMethods.h"
#include "tests/CaseName.h"

namespace {

// Compares by component within a tolerance, because passing through rotated and scaled parents
// leaves rounding errors.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

struct InsertCase {
    std::string Name;
    // Counted from 1, so with three items the valid range is 1 to 4, where 4 appends.
    int Position;
    std::vector<std::string> Expected;
};

class InsertToIndexPositions : public ::testing::TestWithParam<InsertCase> {};

// Position 3 puts x before the old third item: a, b, x, c. The result is a new list, and the
// source is compared afterwards to show it was not touched.
TEST_P(InsertToIndexPositions, PutsTheItemAtAPositionCountedFromOne) {
    const std::vector<std::string> source{"a", "b", "c"};
    auto result = CorvaneExtensionMethods::InsertToIndex(source, std::string("x"), GetParam().Position);
    EXPECT_EQ(result, GetParam().Expected);
    EXPECT_EQ(source, (std::vector<std::string>{"a", "b", "c"})) << "the source is left alone";
}

INSTANTIATE_TEST_SUITE_P(Positions, InsertToIndexPositions,
                         ::testing::Values(InsertCase{"first", 1, {"x", "a", "b", "c"}},
                                           InsertCase{"third", 3, {"a", "b", "x", "c"}},
                                           InsertCase{"after the last", 4, {"a", "b", "c", "x"}},
                                           // outside 1..n+1: logged, and the item goes to the nearer end
                                           InsertCase{"zero", 0, {"x", "a", "b", "c"}},
                                           InsertCase{"far past the end", 9, {"a", "b", "c", "x"}}),
                         ByCaseName{});

struct SafeSetCase {
    std::string Name;
    int ThisInt, IntToSet, Stored;
};

class SafeSetValues : public ::testing::TestWithParam<SafeSetCase> {};

// The value stored is IntToSet itself, not a sum: 7 and 12 give 12. A negative value becomes 0,
// and INT_MAX beside 7 is the overflowing case, which stores ThisInt, 7.
TEST_P(SafeSetValues, NeverStoresANegativeOrAnOverflowedValue) {
    // No case expects -99, so a call that stores nothing cannot pass by accident.
    int protectedInt = -99;
    CorvaneExtensionMethods::SafeSet(GetParam().ThisInt, GetParam().IntToSet, protectedInt);
    EXPECT_EQ(protectedInt, GetParam().Stored);
}

INSTANTIATE_TEST_SUITE_P(Values, SafeSetValues,
                         ::testing::Values(SafeSetCase{"negative", 7, -3, 0}, SafeSetCase{"overflowing", 7, INT_MAX, 7},
                                           SafeSetCase{"larger", 7, 12, 12}, SafeSetCase{"zero", 7, 0, 0}),
                         ByCaseName{});

class TransformHelpers : public ::testing::Test {
protected:
    engine::World world;
};

// The box of 2 by 3 by 0.1 has half sizes 1, 1.5 and 0.05. The parent's scale of 1.5 in x and y
// makes them 1.5, 2.25 and 0.05. The 30 degree turn must not widen them, as it would in a box
// aligned to the world axes.
TEST_F(TransformHelpers, WorldSizeOfBoundsIsScaledHalfSizeAlongTheObjectsOwnAxes) {
    auto& parent = world.CreateObject("parent");
    parent.GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    parent.GetTransform().SetEulerAngles({0, 0, 30});
    auto& card = world.CreateObject("card", &parent);
    auto& box = card.AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(2, 3, 0.1f));
    card.GetTransform().SetLocalPosition({4, -2, 1});  // the position plays no part
    ExpectNear(CorvaneExtensionMethods::GetWorldSizeOfBounds(box, card.GetTransform()), {1.5f, 2.25f, 0.05f});
}

// Under a turned parent, changing local z would also shift the child's world x and y. Only a
// change made in world space leaves those two as they were.
TEST_F(TransformHelpers, ChangeZOnAChildMovesOnlyItsWorldDepth) {
    auto& parent = world.CreateObject("parent");
    parent.GetTransform().SetPosition({1, 2, 3});
    parent.GetTransform().SetEulerAngles({20, 40, 30});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    auto& child = world.CreateObject("child", &parent);
    child.GetTransform().SetLocalPosition({0.5f, -1, 0.25f});
    // Taken as a copy before the call, since the expected x and y come from the parent's turn and
    // scale and are not worked out by hand.
    glm::vec3 before = child.GetTransform().Position();
    CorvaneExtensionMethods::ChangeZ(child.GetTransform(), -30.000002f);
    ExpectNear(child.GetTransform().Position(), {before.x, before.y, -30.000002f});
}

// The parent stands at x = 10, which tells the two spaces apart: local x stays 1 while world x is
// 11.
TEST_F(TransformHelpers, LocalChangesAndOffsetsTouchOneCoordinate) {
    auto& parent = world.CreateObject("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    auto& child = world.CreateObject("child", &parent);
    child.GetTransform().SetLocalPosition({1, 2, 3});
    CorvaneExtensionMethods::ChangeLocalZ(child.GetTransform(), -30);
    ExpectNear(child.GetTransform().LocalPosition(), {1, 2, -30});
    // The offset result is a world position, with y = 2 + 0.5. It is only returned, and the next
    // check shows that the child itself has not moved.
    ExpectNear(CorvaneExtensionMethods::GetMyOffSetY(child.GetTransform(), 0.5f), {11, 2.5f, -30});
    ExpectNear(child.GetTransform().Position(), {11, 2, -30});
}

// The second call starts from the result of the first, so the 12 set for x must survive the change
// of y.
TEST_F(TransformHelpers, AnchoredChangesKeepTheOtherCoordinate) {
    auto& rect = world.CreateObject("label").AddComponent<engine::UIRect>();
    rect.SetAnchoredPosition({30, -40});
    CorvaneExtensionMethods::AnchoredX(rect, 12);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(12, -40));
    CorvaneExtensionMethods::AnchoredY(rect, 7);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(12, 7));
}

// Freeze has to read both velocities before clearing them, as the returned value is the only
// record of the motion afterwards. The body is also made kinematic, so that forces do not set it
// moving again.
TEST_F(TransformHelpers, FreezeKeepsTheMotionAndStopsTheBody) {
    auto& body = world.CreateObject("body").AddComponent<engine::Rigidbody>();
    body.Velocity = {1, 2, 3};
    body.AngularVelocity = {0, 0, 4};
    auto last = CorvaneExtensionMethods::Freeze(body);
    ExpectNear(last.Velocity(), {1, 2, 3});
    ExpectNear(last.AngularVelocity(), {0, 0, 4});
    ExpectNear(body.Velocity, glm::vec3(0.0f));
    ExpectNear(body.AngularVelocity, glm::vec3(0.0f));
    EXPECT_TRUE(body.IsKinematic);
}

// The input is unsorted, so the recorded sequence shows list order and not order by value.
TEST(DoToAll, VisitsEveryElementInOrder) {
    std::vector<int> seen;
    CorvaneExtensionMethods::DoToAll(std::vector<int>{3, 1, 2}, [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));
}

}  // namespace
