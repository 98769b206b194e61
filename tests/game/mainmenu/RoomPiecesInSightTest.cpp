#include <algorithm>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UIRect.h"
#include "game/meta/ItemUpgradeManager.h"
#include "game/meta/RoomManager.h"
#include "game/mainmenu/MainMenuFixture.h"
#include "tests/CaseName.h"

namespace main_menu_test {
namespace {

struct SightCase {
    std::string Name;
    engine::Screen Size;
    int Room;
};

// Where one piece (an old item or a variant) lands on the screen: its corners, and the corner
// lowest in the room.
struct PieceOnScreen {
    glm::vec2 Min{1e9f}, Max{-1e9f};
    glm::vec2 Lowest{0.0f};
    bool HangsBelowItsSlot = true;  // a ceiling lamp: every corner lies under the slot's point
};

class RoomPiecesInSightTest : public MainMenuFixture, public ::testing::WithParamInterface<SightCase> {
protected:
    void SetUp() override { screen = GetParam().Size; }

    // The top of the play row: the play button, the pencil beside it and the level above it.
    float PlayRowTop() const {
        float top = 0.0f;
        for (const char* name : {"PlayBut", "ChangeItemsBut", "NextLevel"})
            if (Shown(name)) top = std::max(top, Find(name)->GetComponent<engine::UIRect>()->ScreenBounds().Max.y);
        return top;
    }

    static PieceOnScreen OnScreen(engine::SceneObject& piece, float slotHeight) {
        const engine::Camera& camera = *engine::Camera::Main();
        PieceOnScreen out;
        float lowest = 1e9f;
        for (engine::MeshRenderer* renderer : piece.GetComponentsInChildren<engine::MeshRenderer>(true)) {
            // The soft shadow spreads past the piece and the sparkles ring it only while it appears.
            const std::string& name = renderer->GetObject().Name;
            if (name == "Shadow" || name == "Sparkle" || !renderer->Shape) continue;
            const glm::mat4 toWorld = renderer->GetTransform().LocalToWorld();
            for (const engine::MeshFace& face : renderer->Shape->Faces())
                for (const glm::vec3& corner : face.Corners) {
                    const glm::vec3 world(toWorld * glm::vec4(corner, 1.0f));
                    const glm::vec2 point(camera.WorldToScreenPoint(world));
                    out.Min = glm::min(out.Min, point);
                    out.Max = glm::max(out.Max, point);
                    if (world.y > slotHeight + 1e-3f) out.HangsBelowItsSlot = false;
                    if (world.y < lowest) {
                        lowest = world.y;
                        out.Lowest = point;
                    }
                }
        }
        return out;
    }
};

// Whatever the player buys and picks, every piece of the room stands in the picture and above
// the play row; a lamp hung from the ceiling may leave the top with its cord, not with its
// lowest part.
TEST_P(RoomPiecesInSightTest, EveryPieceStandsInThePictureAboveThePlayRow) {
    Player player;
    player.CurrentLivingRoom = GetParam().Room;
    Start(1, player);
    const float width = static_cast<float>(screen.Width), height = static_cast<float>(screen.Height);
    const float playRow = PlayRowTop();
    ASSERT_GT(playRow, 0.0f);
    int pieces = 0;
    for (const auto& slot : Core::MainMenu::RoomManager::Instance->GetItemsInRoom()) {
        std::vector<engine::SceneObject*> shapes;
        if (slot->OldItem) shapes.push_back(slot->OldItem.Get());
        for (const Items::ItemIDsPerLevel& level : slot->ItemIDsPerLevel)
            for (const auto& item : level.GetItemsThisLevel()) shapes.push_back(&item->GetObject());
        const float slotHeight = slot->GetTransform().Position().y;
        for (engine::SceneObject* shape : shapes) {
            ++pieces;
            const PieceOnScreen at = OnScreen(*shape, slotHeight);
            const std::string which = slot->GetObject().Name + " / " + shape->Name;
            EXPECT_GE(at.Min.x, 0.0f) << which << " leaves the left edge";
            EXPECT_LE(at.Max.x, width) << which << " leaves the right edge";
            EXPECT_GE(at.Min.y, playRow) << which << " reaches down into the play row";
            if (at.HangsBelowItsSlot)
                EXPECT_LE(at.Lowest.y, height) << which << " hangs above the picture";
            else
                EXPECT_LE(at.Max.y, height) << which << " leaves the top edge";
        }
    }
    EXPECT_GT(pieces, 20);
}

INSTANTIATE_TEST_SUITE_P(RoomsOnAPhone, RoomPiecesInSightTest,
                         ::testing::Values(SightCase{"room 1", {540, 1170}, 1}, SightCase{"room 2", {540, 1170}, 2},
                                           SightCase{"room 3", {540, 1170}, 3}),
                         ByCaseName{});

}  // namespace
}  // namespace main_menu_test
