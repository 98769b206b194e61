// The pieces that hang or lie on the shipped rooms' walls and floor (the window, the rugs, the
// pictures, the clock, old and new), drawn headless from every pose of the room screen on a
// phone, a tablet and a landscape window: every piece that nothing lies on shows its own colour.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <glm/gtc/matrix_inverse.hpp>

#include "content/rooms/RoomFile.h"
#include "content/rooms/RoomMeshes.h"
#include "engine/RenderDevice.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTarget.h"
#include "game/meta/RoomCameraView.h"
#include "tests/CaseName.h"

namespace {

using content::RoomBounds;
using content::RoomPrimitive;

struct Screen {
    std::string Name;
    int Width, Height;  // half the window's pixels: the view is the same, the test quicker
};
const Screen Screens[] = {{"phone", 270, 585}, {"tablet", 320, 350}, {"landscape", 640, 360}};

// A piece narrower than this on screen, either way, is not looked at: its middle pixel may fall
// on its edge.
constexpr float SmallestSide = 8.0f;

// The Decor pieces of one thing in the room, in the space of where it stands.
struct Stack {
    std::string Name;
    glm::vec3 Position{0.0f};
    float Turn = 0.0f;
    std::vector<RoomPrimitive> Pieces;
};

std::vector<Stack> StacksOf(const content::RoomFile& room) {
    std::vector<Stack> stacks;
    auto add = [&](std::string name, glm::vec3 position, float turn, const std::vector<RoomPrimitive>& primitives) {
        Stack stack{std::move(name), position, turn, {}};
        for (const RoomPrimitive& p : primitives)
            if (p.Order == RoomPrimitive::Layer::Decor) stack.Pieces.push_back(p);
        if (!stack.Pieces.empty()) stacks.push_back(std::move(stack));
    };
    add("the shell", {0, 0, 0}, 0.0f, room.Shell);
    for (const content::RoomSlot& slot : room.Slots) {
        add(slot.Name + "'s old piece", slot.Position, slot.Turn, slot.OldItem);
        for (const auto& level : slot.Levels)
            for (const content::RoomVariant& variant : level)
                add(slot.Name + " " + std::to_string(variant.ItemID), slot.Position, slot.Turn, variant.Primitives);
    }
    return stacks;
}

// A stack's pieces by their bounds, and the axis of the stack's space that they lie across: the
// thinnest side of them all.
struct StackBounds {
    std::vector<RoomBounds> Pieces;
    RoomBounds All;
    int Across = 1;

    explicit StackBounds(const std::vector<RoomPrimitive>& primitives) {
        for (const RoomPrimitive& piece : primitives) {
            RoomBounds bounds;
            const engine::Mesh mesh = content::RoomMeshes::MeshOf(piece);
            for (const auto& face : mesh.Faces())
                for (const auto& corner : face.Corners) bounds.Add(corner), All.Add(corner);
            Pieces.push_back(bounds);
        }
        const glm::vec3 size = All.Max - All.Min;
        Across = size.x <= size.y && size.x <= size.z ? 0 : size.y <= size.z ? 1 : 2;
    }

    // Where a piece shows its own colour to the eye (in the stack's space): the middle of its
    // side towards the eye, unless another piece reaches as near over that point.
    std::optional<glm::vec3> UncoveredMiddle(size_t which, const glm::vec3& eye) const {
        const bool above = eye[Across] > (All.Min[Across] + All.Max[Across]) * 0.5f;
        auto nearness = [&](const RoomBounds& b) { return above ? b.Max[Across] : -b.Min[Across]; };
        glm::vec3 middle = (Pieces[which].Min + Pieces[which].Max) * 0.5f;
        middle[Across] = above ? Pieces[which].Max[Across] : Pieces[which].Min[Across];
        for (size_t other = 0; other < Pieces.size(); ++other) {
            if (other == which || nearness(Pieces[other]) < nearness(Pieces[which])) continue;
            bool over = true;
            for (int axis = 0; axis < 3; ++axis)
                if (axis != Across) over = over && Pieces[other].Min[axis] <= middle[axis] && middle[axis] <= Pieces[other].Max[axis];
            if (over) return std::nullopt;
        }
        return middle;
    }
};

struct RoomCase {
    std::string Name;
    int Index;
};

class RoomStacks : public RenderDevice, public ::testing::WithParamInterface<RoomCase> {
protected:
    static std::optional<content::RoomFile> Room(int index) {
        const std::string path = std::string(PARLOUR_ASSETS_DIR) + "/" + content::RoomFile::PathOf(index) + ".json";
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return content::RoomFile::Parse(text.str(), path);
    }
};

TEST_P(RoomStacks, EveryPieceThatNothingLiesOnShowsFromEveryPose) {
    const std::optional<content::RoomFile> room = Room(GetParam().Index);
    ASSERT_TRUE(room.has_value());
    auto& eye = World.CreateObject("Eye");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.Orthographic = false;
    camera.NearClip = 0.1f;
    camera.ClearColor = {0, 0, 0, 255};
    int looked = 0;
    for (const Stack& stack : StacksOf(*room)) {
        auto& thing = World.CreateObject(stack.Name);
        thing.GetTransform().SetPosition(stack.Position);
        thing.GetTransform().SetEulerAngles({0, stack.Turn, 0});
        content::RoomMeshes::AddPieces(World, thing, stack.Pieces);
        const glm::mat4 toWorld = thing.GetTransform().LocalToWorld();
        const StackBounds bounds(stack.Pieces);
        auto onScreen = [&](const glm::vec3& p) { return glm::vec2(camera.WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(p, 1.0f)))); };
        // Big enough to look at: inside the picture and SmallestSide wide both ways along the surface.
        auto shows = [&](size_t which, const glm::vec3& middle, const Screen& screen) {
            const glm::vec2 at = onScreen(middle);
            if (at.x < 0 || at.x >= screen.Width || at.y < 0 || at.y >= screen.Height) return false;
            const glm::vec3 half = (bounds.Pieces[which].Max - bounds.Pieces[which].Min) * 0.5f;
            for (int axis = 0; axis < 3; ++axis) {
                if (axis == bounds.Across) continue;
                glm::vec3 step(0.0f);
                step[axis] = half[axis];
                if (glm::length(onScreen(middle + step) - onScreen(middle - step)) < SmallestSide) return false;
            }
            return true;
        };
        for (const Screen& screen : Screens) {
            const float aspect = static_cast<float>(screen.Width) / static_cast<float>(screen.Height);
            camera.FieldOfView = Core::MainMenu::RoomCameraView::VerticalFieldOfView(aspect);
            camera.TargetTexture = std::make_shared<engine::RenderTarget>(screen.Width, screen.Height);
            const std::vector<content::RoomPose> poses = room->EndCameraFor(aspect);
            for (size_t pose = 0; pose < poses.size(); ++pose) {
                eye.GetTransform().SetPosition(poses[pose].Position);
                eye.GetTransform().SetEulerAngles(poses[pose].Rotation);
                _renderer->RenderCamera(camera);
                const engine::Image picture = camera.TargetTexture->ReadBack();
                const glm::vec3 seenFrom(glm::inverse(toWorld) * glm::vec4(poses[pose].Position, 1.0f));
                for (size_t which = 0; which < bounds.Pieces.size(); ++which) {
                    const std::optional<glm::vec3> middle = bounds.UncoveredMiddle(which, seenFrom);
                    if (!middle || !shows(which, *middle, screen)) continue;
                    SCOPED_TRACE(stack.Name + ", piece " + std::to_string(which) + ", " + screen.Name + ", pose " + std::to_string(pose));
                    const glm::vec2 at = onScreen(*middle);
                    ExpectPixel(picture, static_cast<int>(at.x), static_cast<int>(screen.Height - at.y), stack.Pieces[which].Colour.ToColor32());
                    ++looked;
                }
            }
        }
        World.Destroy(thing);
        World.Step(0.0f);
    }
    EXPECT_GT(looked, 0) << "no piece was big enough on screen to look at";
}

INSTANTIATE_TEST_SUITE_P(ShippedRooms, RoomStacks,
                         ::testing::Values(RoomCase{"room 1", 1}, RoomCase{"room 2", 2}, RoomCase{"room 3", 3}), ByCaseName{});

}  // namespace
