/*
 * Draws a rug of thin overlapping slabs from many viewpoints and checks that the right slab shows
 * at chosen points. Rug builds the mesh and stacks its pieces, Draw places rug and camera for the
 * current pose and reads the picture back, and ExpectColourAt projects a point of the rug into
 * that picture and compares the pixel. Draw has to come first, because it sets the matrix and
 * camera used for the projection. Views from above expect the upper pieces, views from beneath the
 * border.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "RenderDevice.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTarget.h"
#include "tests/CaseName.h"

namespace {

using engine::Color;
using engine::Mesh;
using engine::MeshBuilder;

const Color Border{0.36f, 0.25f, 0.21f, 1.0f};
const Color Field{0.79f, 0.45f, 0.35f, 1.0f};
const Color Stripe{0.94f, 0.85f, 0.63f, 1.0f};
constexpr float StripeXs[] = {-1.35f, -0.45f, 0.45f, 1.35f};
constexpr float FieldX = -0.9f;  // between two stripes

// A rug as the rooms lay them: a border under a field under stripes, each a slab 0.02 thick lying
// 0.012 above the one under it. Face by face, one of the border's two big triangles often lies
// nearer the eye than the small pieces on it.
Mesh Rug() {
    Mesh rug;
    // Each slab is centred on its point, so the border fills heights 0 to 0.02, the field 0.012 to
    // 0.032 and the stripes 0.024 to 0.044. They sink into one another, with upper faces 0.012
    // apart.
    auto slab = [&](glm::vec3 at, glm::vec3 size, const Color& colour) {
        rug.Append(MeshBuilder::Box(size, colour), glm::translate(glm::mat4(1.0f), at));
    };
    slab({0, 0.01f, 0}, {3.6f, 0.02f, 1.6f}, Border);
    slab({0, 0.022f, 0}, {3.36f, 0.02f, 1.36f}, Field);
    for (float x : StripeXs) slab({x, 0.034f, 0}, {0.16f, 0.02f, 1.2f}, Stripe);
    // Comes after the last slab, with the pieces appended from the bottom up.
    rug.Stack();
    return rug;
}

struct StackPose {
    std::string Name;
    glm::vec3 Eye;  // in the rug's own space, looking at its middle
    float FieldOfView = 60.0f;
    bool Hung = false;  // the rug turned upright on a wall, as a picture hangs
};

class StackedPieces : public RenderDevice, public ::testing::WithParamInterface<StackPose> {
protected:
    static constexpr int PictureWidth = 400;
    static constexpr int PictureHeight = 400;

    // The rug drawn alone from the case's pose; what shows at a point of the rug's own space.
    engine::Image Draw() {
        auto& rug = World.CreateObject("Rug");
        if (GetParam().Hung) rug.GetTransform().SetEulerAngles({-90, 0, 0});
        rug.AddComponent<engine::MeshRenderer>().Shape = std::make_shared<Mesh>(Rug());
        // Taken after the turn, so that the eye and the tested points, given in the rug's space,
        // follow it onto the wall.
        _toWorld = rug.GetTransform().LocalToWorld();
        auto& eye = World.CreateObject("Eye");
        const glm::vec3 from(_toWorld * glm::vec4(GetParam().Eye, 1.0f)), at(_toWorld[3]);
        // Upright on the wall, the rug's own z axis points up in the world. Its y axis then points
        // out of the wall, close to the line of sight, and would make a poor up direction.
        const glm::vec3 up = GetParam().Hung ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        eye.GetTransform().SetPosition(from);
        // The zero fourth component turns the up direction without moving it. View and up must not
        // be parallel, which is why even the pose straight above stands a little off the axis.
        eye.GetTransform().SetRotation(glm::quatLookAtLH(glm::normalize(at - from), glm::vec3(_toWorld * glm::vec4(up, 0.0f))));
        _camera = &eye.AddComponent<engine::Camera>();
        _camera->Orthographic = false;
        _camera->FieldOfView = GetParam().FieldOfView;
        _camera->NearClip = 0.1f;
        // Black is none of the rug's colours, so a point that misses the rug cannot pass.
        _camera->ClearColor = {0, 0, 0, 255};
        _camera->TargetTexture = std::make_shared<engine::RenderTarget>(PictureWidth, PictureHeight);
        _renderer->RenderCamera(*_camera);
        return _camera->TargetTexture->ReadBack();
    }
    void ExpectColourAt(const engine::Image& picture, glm::vec3 point, const Color& colour) {
        const glm::vec3 screen = _camera->WorldToScreenPoint(glm::vec3(_toWorld * glm::vec4(point, 1.0f)));
        // Screen points count up from the bottom and picture rows down from the top: a height of
        // 100 in a picture 400 tall is row 300.
        const int x = static_cast<int>(screen.x), row = static_cast<int>(PictureHeight - screen.y);
        // A failure leaves this helper alone, so the caller goes on to its next point.
        ASSERT_TRUE(x >= 0 && x < PictureWidth && row >= 0 && row < PictureHeight) << "out of the picture";
        SCOPED_TRACE("the rug's point " + std::to_string(point.x) + ", " + std::to_string(point.y) + ", " + std::to_string(point.z));
        ExpectPixel(picture, x, row, colour.ToColor32());
    }

    glm::mat4 _toWorld{1.0f};
    // Null until Draw has run. The world owns the camera.
    engine::Camera* _camera = nullptr;
};

// A suite of its own, so that it can be given other poses than the views from beneath.
class StackedPiecesFromAbove : public StackedPieces {};

TEST_P(StackedPiecesFromAbove, EveryPieceShowsOverThePieceItLiesOn) {
    const engine::Image picture = Draw();
    for (float x : StripeXs)
        for (float z : {-0.4f, 0.0f, 0.4f}) ExpectColourAt(picture, {x, 0.044f, z}, Stripe);
    // The points lie on the field's upper face at 0.032 and, at x = -0.9, midway between two
    // stripes, so no stripe covers them.
    for (float z : {-0.5f, 0.0f, 0.5f}) ExpectColourAt(picture, {FieldX, 0.032f, z}, Field);
}

// The poses vary distance, angle and field of view, since these decide which triangle lies nearer
// the eye. A low grazing view is among them.
INSTANTIATE_TEST_SUITE_P(Poses, StackedPiecesFromAbove,
                         ::testing::Values(StackPose{"a phone held upright", {0.2f, 2.8f, -3.9f}, 120.0f},
                                           StackPose{"a landscape window", {0.3f, 2.4f, -4.4f}, 38.0f},
                                           StackPose{"the closing move's sweep", {-2.6f, 3.0f, -5.3f}},
                                           StackPose{"grazing from a corner", {-3.0f, 0.6f, -2.5f}},
                                           StackPose{"from the far side", {1.0f, 2.0f, 3.5f}},
                                           StackPose{"straight above", {0.1f, 4.0f, -0.3f}},
                                           StackPose{"hung on a wall", {-1.0f, 4.5f, -1.5f}, 60.0f, true},
                                           StackPose{"hung on a wall, from aside", {2.8f, 3.0f, 0.8f}, 60.0f, true}),
                         ByCaseName{});

class StackedPiecesFromBeneath : public StackedPieces {};

// Seen from beneath, the border lies nearest and hides the rest.
TEST_P(StackedPiecesFromBeneath, ThePieceUnderneathCoversTheRest) {
    const engine::Image picture = Draw();
    // These points are on the border's underside at height 0, right below the stripes, so a stripe
    // colour here would mean a piece showed through the two below it.
    for (float x : StripeXs) ExpectColourAt(picture, {x, 0.0f, 0.0f}, Border);
    ExpectColourAt(picture, {FieldX, 0.0f, 0.3f}, Border);
}

// A negative height puts the eye on the underside. For the hung rug that is the side facing the
// wall.
INSTANTIATE_TEST_SUITE_P(Poses, StackedPiecesFromBeneath,
                         ::testing::Values(StackPose{"under a glass floor", {0.3f, -2.8f, -3.0f}},
                                           StackPose{"behind a hung picture", {-0.5f, -3.0f, 1.0f}, 60.0f, true}),
                         ByCaseName{});

}  // namespace
