/*
 * Checks the transforms of scene objects: Euler angles to quaternions and back, world poses
 * through chains of parents, and the refusal of a parent that would close a loop. Rotations are
 * compared by what they do, since different angle triples, and quaternions of opposite sign, can
 * mean the same turn. The hierarchy tests build a world, change one transform and read the pose of
 * another below it.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "PlatformLogCapture.h"
#include "engine/core/World.h"

namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

struct EulerCase {
    const char* Name;
    glm::vec3 Degrees;
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, ReadsBackTheSameRotationIn0To360) {
    glm::vec3 in = GetParam().Degrees;
    glm::vec3 out = engine::EulerFromQuat(engine::QuatFromEuler(in));
    // A negative angle such as -20 cannot come back as it is, and a full turn has to read as 0,
    // not 360.
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(out[i], 0.0f);
        EXPECT_LT(out[i], 360.0f);
    }
    // The angles themselves are not compared: with x at 90 the turns about y and z share one axis,
    // and many triples give the same rotation. The dot product is 1 or -1 when the two turns
    // agree.
    glm::quat a = engine::QuatFromEuler(in), b = engine::QuatFromEuler(out);
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f);
}

// GoogleTest builds the test names from the last argument, so the names must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(EulerCase{"Unturned", {0, 0, 0}}, EulerCase{"FaceDown", {0, 180, 0}},
                                           EulerCase{"TippedBackAndTilted", {-90, 0, 45}}, EulerCase{"AllThree", {30, 60, -20}},
                                           EulerCase{"FaceDownTilted", {0, 180, -8}}, EulerCase{"EdgeOnTurned", {90, 10, 0}},
                                           EulerCase{"PastAFullTurn", {10, 370, 725}}),
                         [](const ::testing::TestParamInfo<EulerCase>& info) { return info.param.Name; });

TEST(Transform, EulerAnglesApplyZThenXThenY) {
    // z first: x axis turns to y; then y (about world y) leaves that y axis alone.
    glm::quat q = engine::QuatFromEuler({0, 90, 90});
    // Turning about y first would send the x axis to -z, which the z turn then leaves alone, so
    // the two orders give different results.
    ExpectNear(q * glm::vec3(1, 0, 0), {0, 1, 0});
    // x then y: forward tipped down by x, then turned about y.
    glm::quat r = engine::QuatFromEuler({90, 90, 0});
    // With y before x this would be {1, 0, 0}.
    ExpectNear(r * glm::vec3(0, 0, 1), {0, -1, 0});
    ExpectNear(engine::EulerFromQuat(engine::QuatFromEuler({0, 180, 0})), {0, 180, 0});
}

TEST(Transform, ChildFollowsParentAndKeepsWorldPoseWhenReparented) {
    engine::World world;
    auto& parent = world.CreateObject("parent");
    auto& child = world.CreateObject("child");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    parent.GetTransform().SetEulerAngles({0, 0, 90});
    child.GetTransform().SetPosition({1, 1, 1});
    child.GetTransform().SetParent(&parent.GetTransform());
    // SetParent without a second argument keeps the world pose, so under a parent scaled by 2 the
    // child's local scale has to become 0.5.
    ExpectNear(child.GetTransform().Position(), {1, 1, 1});
    ExpectNear(child.GetTransform().LossyScale(), {1, 1, 1});
    // The parent moves by -10 along x and the child goes with it: 1 - 10 = -9.
    parent.GetTransform().SetPosition({0, 0, 0});
    ExpectNear(child.GetTransform().Position(), {-9, 1, 1});
    child.GetTransform().SetPosition({5, 5, 5});
    ExpectNear(child.GetTransform().Position(), {5, 5, 5});
}

// Each pose is read first, so a kept world pose that a change above fails to refresh shows.
TEST(Transform, AChangeAnywhereAboveReachesTheWorldPoseOfEverythingBelow) {
    engine::World world;
    auto& root = world.CreateObject("root");
    auto& middle = world.CreateObject("middle", &root);
    auto& leaf = world.CreateObject("leaf", &middle);
    auto& other = world.CreateObject("other");
    leaf.GetTransform().SetLocalPosition({1, 0, 0});
    engine::Transform& t = leaf.GetTransform();
    ExpectNear(t.Position(), {1, 0, 0});

    root.GetTransform().SetLocalPosition({0, 5, 0});
    ExpectNear(t.Position(), {1, 5, 0});
    middle.GetTransform().SetLocalEulerAngles({0, 0, 90});
    // The quarter turn takes the leaf's local {1, 0, 0} to {0, 1, 0}, and the root adds 5.
    ExpectNear(t.Position(), {0, 6, 0});
    ExpectNear(t.TransformDirection({1, 0, 0}), {0, 1, 0});
    root.GetTransform().SetLocalScale({2, 2, 2});
    // The root's scale doubles the offset below it but not its own position: 5 + 2 = 7.
    ExpectNear(t.Position(), {0, 7, 0});
    ExpectNear(t.LossyScale(), {2, 2, 2});

    // Moved under another parent, it follows that one from then on.
    other.GetTransform().SetPosition({-3, 0, 0});
    // Passing false keeps the local values instead of the world pose: the middle object lands on
    // its new parent with its quarter turn, and the leaf is one unit above it, no longer doubled
    // by the root.
    middle.GetTransform().SetParent(&other.GetTransform(), false);
    ExpectNear(t.Position(), {-3, 1, 0});
    other.GetTransform().SetPosition({-4, 0, 0});
    ExpectNear(t.Position(), {-4, 1, 0});
    root.GetTransform().SetLocalPosition({100, 0, 0});
    ExpectNear(t.Position(), {-4, 1, 0});
}

TEST(Transform, AParentBelowTheObjectIsRefusedWithALogLine) {
    engine::World world;
    auto& root = world.CreateObject("root");
    auto& child = world.CreateObject("child", &root);
    auto& grandchild = world.CreateObject("grandchild", &child);
    // The root itself, its child and its grandchild would each close a ring of parents. The log
    // capture is made anew in each pass, to look for that pass's own line.
    for (engine::SceneObject* below : {&root, &child, &grandchild}) {
        PlatformLogCapture log;
        root.GetTransform().SetParent(&below->GetTransform());
        EXPECT_EQ(root.GetTransform().Parent(), nullptr) << below->Name;
        EXPECT_TRUE(log.Contains("\"root\" cannot be put under \"" + below->Name + "\"")) << below->Name;
    }
    EXPECT_EQ(grandchild.GetTransform().Parent(), &child.GetTransform());
    EXPECT_EQ(root.GetTransform().ChildCount(), 1u);
}

}  // namespace
