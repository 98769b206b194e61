/*
 * Drives the room screen with outdated saves, damaged room files and odd window shapes, and checks
 * what it falls back to. The tests prepare the save, the room file or the screen size, call
 * OpenRoomScreen, and then read the live room, the cameras, the captured log and sometimes the
 * save file. Input files have to be in place before that call, since it starts the game and runs
 * the first frame. The parameterized suites share one pattern: a function spoils the good small
 * room, and the case names the log text and the slots expected to survive.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "tests/CaseName.h"
#include "tests/game/meta/RoomScreenFixture.h"

namespace meta_test {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;

class RoomRepair : public RoomScreenFixture {};

// Slot 1 has two levels, so a saved level 5 comes down to 2, and item 14 stays because it is the
// first variant of that level. Slot 2 offers 21 to 23 at level 1, so item 99 becomes 21. Both
// slots are then at their top level, which completes step 1 and leaves slot 3 of step 2 as the one
// on offer.
TEST_F(RoomRepair, ASavedStateTheRoomDoesNotOfferIsClampedToTheNearestValidOneWithALogLine) {
    WriteSave(SaveWith(1, 1, json::array({Record(1, 5, 14), Record(2, 1, 99), Record(3, 0, 0), Record(4, 0, 0)})));
    OpenRoomScreen();
    EXPECT_EQ(Slot(1).GetCurrentLevel(), 2);
    EXPECT_EQ(Slot(1).GetCurrentItemID(), 14);
    EXPECT_EQ(Slot(2).GetCurrentItemID(), 21);
    EXPECT_THAT(ShownVariants(Slot(2)), ElementsAre(21));
    EXPECT_TRUE(LoggedSomething("saved item 1 (level 5"));
    EXPECT_TRUE(LoggedSomething("saved item 2 (level 1, item 99)"));
    EXPECT_THAT(OfferedSlots(), ElementsAre(3));
}

// The save has no record for slot 4 and an extra one for slot 9. The final comparison covers order
// too: record 9 keeps its place between 1 and 2, and the new record 4 comes at the end.
TEST_F(RoomRepair, ASlotAddedSinceTheSaveGetsARecordAndARecordOfARemovedSlotIsKept) {
    WriteSave(SaveWith(1, 1, json::array({Record(1, 0, 0), Record(9, 1, 91), Record(2, 0, 0), Record(3, 0, 0)})));
    OpenRoomScreen();
    EXPECT_TRUE(LoggedSomething("item 4 of room 1 has no saved record yet"));
    EXPECT_TRUE(LoggedSomething("saved item 9 of room 1 is no longer in the room"));
    // The purchases follow the room's steps: slots 1 and 2, then 3, then 4. The argument picks a
    // variant by zero-based index, so 0 on slot 2 gives item 21 and 1 on slot 4 gives item 42.
    // Slot 1 is bought twice and ends on 14, the first variant of its second level.
    Slot(2).UpgradeItem(0);
    Slot(1).UpgradeItem(0);
    Slot(1).UpgradeItem(0);
    Slot(3).UpgradeItem(0);
    Slot(4).UpgradeItem(1);
    EXPECT_EQ(ReadSave()["PlayerItems"][0]["ItemDatas"],
              json::array({Record(1, 2, 14), Record(9, 1, 91), Record(2, 1, 21), Record(3, 1, 31), Record(4, 1, 42)}));
}

// One way to spoil a room file and the traces it should leave. Both suites below use it, but
// SlotsLeft is read by BadRoomRecord alone, so the cases for unusable files leave it empty.
struct BadRoomCase {
    std::string Name;
    // Takes its json by value, so each case edits its own copy and must return it.
    std::function<json(json)> Spoil;  // from the small room
    std::vector<int> SlotsLeft;
    std::string Logged;
};

// GoogleTest accepts only letters, digits and underscores in these suffixes and wants them unique
// within a suite, so a case's Name must keep to that.
std::string NameOf(const ::testing::TestParamInfo<BadRoomCase>& info) { return info.param.Name; }

// A file that is no room at all: named in the log, and the screen opens on its plain wallpaper.
class UnusableRoomFile : public RoomScreenFixture, public ::testing::WithParamInterface<BadRoomCase> {};

TEST_P(UnusableRoomFile, IsNamedInTheLogAndTheScreenOpensPlain) {
    // Overwrites the good Room1.json that SetUp wrote.
    WriteRoom(1, GetParam().Spoil(SmallRoom(1)).dump());
    OpenRoomScreen();
    Steps(2);
    EXPECT_TRUE(LoggedSomething("Rooms/Room1.json"));
    // Logged is matched as part of a line, separately from the file name, so the two may stand in
    // different lines.
    EXPECT_TRUE(LoggedSomething(GetParam().Logged));
    EXPECT_EQ(Room(), nullptr);
    EXPECT_TRUE(world.FindObject("PlainBackdrop")->IsActiveSelf());
}

// The first case returns a json string, so dump() writes one quoted text and the root of the file
// is no object. The second lacks a required field, and the third is well formed but has an empty
// slot list.
INSTANTIATE_TEST_SUITE_P(Spoilt, UnusableRoomFile,
                         ::testing::Values(BadRoomCase{"NotJson", [](json) { return json("{ \"LivingRoomIndex\": 1, "); }, {}, "not a room file"},
                                           BadRoomCase{"NoIndex", [](json r) { r.erase("LivingRoomIndex"); return r; }, {}, "LivingRoomIndex"},
                                           BadRoomCase{"NoSlots", [](json r) { r["Slots"] = json::array(); return r; }, {}, "no usable item slot"}),
                         NameOf);

// A bad record inside a good file: named in the log and left out; the rest of the room stands.
class BadRoomRecord : public RoomScreenFixture, public ::testing::WithParamInterface<BadRoomCase> {};

TEST_P(BadRoomRecord, IsNamedInTheLogAndLeftOutAndTheRestOfTheRoomOpens) {
    WriteRoom(1, GetParam().Spoil(SmallRoom(1)).dump());
    OpenRoomScreen();
    EXPECT_TRUE(LoggedSomething(GetParam().Logged));
    ASSERT_NE(Room(), nullptr);
    EXPECT_EQ(world.FindObject("PlainBackdrop"), nullptr);  // inactive, so not found
    std::vector<int> ids;
    for (const auto& slot : Room()->GetItemsInRoom()) ids.push_back(slot->GetID());
    // Compares the order as well as the ids, so the surviving slots must stay in file order.
    EXPECT_EQ(ids, GetParam().SlotsLeft);
}

// Log texts count from zero while slot ids start at 1: Slots[1] is slot 2, hence {1, 3, 4}.
// Dropping variant 41 leaves slot 4 with 42 and 43, so the slot stays. The unknown button 77 costs
// no slot at all.
INSTANTIATE_TEST_SUITE_P(
    Spoilt, BadRoomRecord,
    ::testing::Values(
        BadRoomCase{"WrongType", [](json r) { r["Slots"][1]["CostPerLevel"] = "cheap"; return r; }, {1, 3, 4}, "Rooms/Room1.json: Slots[1] skipped"},
        BadRoomCase{"ItemIdZero",
                    [](json r) {
                        // Slots[2] is slot 3, whose single level holds 31, 32 and 33. Setting all
                        // three ids to zero leaves it without a usable variant, so the whole slot
                        // is dropped.
                        for (auto& v : r["Slots"][2]["Levels"][0]) v["ItemID"] = 0;
                        return r;
                    },
                    // Slot 3 goes, so step 2 has no slot and the final step could never be offered.
                    {1, 2}, "step 2 has no slot"},
        BadRoomCase{"UnknownShapeLeavesTheVariantOut",
                    [](json r) { r["Slots"][3]["Levels"][0][0]["Primitives"][0]["Shape"] = "Teapot"; return r; }, {1, 2, 3, 4},
                    "Slots[3].Levels[0][0] skipped"},
        BadRoomCase{"UnknownButton", [](json r) { r["Slots"][0]["BuyButtonsToEnable"].push_back(77); return r; }, {1, 2, 3, 4},
                    "unknown slot 77"}),
    NameOf);

TEST_F(RoomRepair, UnknownFieldsAreIgnored) {
    json room = SmallRoom(1);
    room["Slots"][0]["Sparkliness"] = 11;
    room["Wallpaper"] = {1};
    WriteRoom(1, room.dump());
    OpenRoomScreen();
    ASSERT_NE(Room(), nullptr);
    EXPECT_EQ(Room()->GetItemsInRoom().size(), 4u);
    // The fields are passed over silently: even a warning that names the file would fail this.
    EXPECT_FALSE(LoggedSomething("Rooms/Room1.json"));
}

TEST_F(RoomRepair, AMissingRoomFileLeavesThePlainScreen) {
    // SetUp has already written this file, so it must be removed before the game starts.
    std::filesystem::remove(root / "assets" / "Rooms" / "Room1.json");
    OpenRoomScreen();
    EXPECT_EQ(Room(), nullptr);
    EXPECT_TRUE(world.FindObject("PlainBackdrop")->IsActiveSelf());
}

// The expected angle is 60.59903 divided by width over height. For 1280 by 800 that is 60.59903 /
// 1.6 = 37.87, and for 1080 by 2340 it is about 131.3.
struct FovCase {
    std::string Name;
    int Width, Height;
    float Degrees;
};

class RoomCameraFov : public RoomScreenFixture, public ::testing::WithParamInterface<FovCase> {};

TEST_P(RoomCameraFov, BothCamerasWidenTheirViewAsTheScreenNarrows) {
    // Set before opening, so this suite checks the view the cameras start with; a change while
    // running is tested further down.
    world.GetScreen() = {GetParam().Width, GetParam().Height};
    OpenRoomScreen();
    for (const char* name : {"MainMenuCamera", "EndGameCamera"})
        EXPECT_NEAR(world.FindObject(name)->GetComponent<engine::Camera>()->FieldOfView, GetParam().Degrees, 0.05f) << name;
}

// "very wide" contains a space, which GoogleTest does not accept in a test name, so the names go
// through ByCaseName.
INSTANTIATE_TEST_SUITE_P(Screens, RoomCameraFov,
                         ::testing::Values(FovCase{"phone", 1080, 2340, 131.3f}, FovCase{"very wide", 2164251, 1000000, 28.0f},
                                           FovCase{"landscape", 1280, 800, 37.87f}),
                         ByCaseName{});

// A window dragged wide (or switched to full screen) and back: both cameras follow, and the main
// one moves between the room's upright and wide poses.
TEST_F(RoomScreenFixture, TheRoomCamerasFollowTheWindowWhenItChangesShape) {
    nlohmann::json room = SmallRoom(1);
    // SmallRoom defines only the upright Camera pose, so the wide one is added here. Its z of -6
    // against the upright -3 shows which pose is in use.
    room["WideCamera"] = {{"Position", {0, 2, -6}}, {"Rotation", {10, 0, 0}}};
    WriteRoom(1, room.dump());
    OpenRoomScreen();
    auto camera = [&](const char* name) { return world.FindObject(name)->GetComponent<engine::Camera>(); };
    // Kept as a copy, because the camera moves to the wide pose before the value is compared.
    const glm::vec3 upright = camera("MainMenuCamera")->GetTransform().Position();
    const float phoneView = camera("MainMenuCamera")->FieldOfView;

    // One frame has to run after the resize before the cameras are read. At 1920 by 1080 the
    // expected view is 60.59903 * 0.5625, about 34.09 degrees.
    world.GetScreen() = {1920, 1080};
    Steps(1);
    for (const char* name : {"MainMenuCamera", "EndGameCamera"})
        EXPECT_NEAR(camera(name)->FieldOfView, 60.59903f * 1080.0f / 1920.0f, 0.05f) << name;
    EXPECT_NEAR(camera("MainMenuCamera")->GetTransform().Position().z, -6.0f, 1e-4f) << "the wide pose";

    // Smaller in pixels but the same shape as 1080 by 2340. The view depends on the ratio alone,
    // so the angle measured at the start is expected again.
    world.GetScreen() = {540, 1170};
    Steps(1);
    EXPECT_NEAR(camera("MainMenuCamera")->FieldOfView, phoneView, 1e-4f);
    EXPECT_NEAR(glm::distance(camera("MainMenuCamera")->GetTransform().Position(), upright), 0.0f, 1e-4f) << "the upright pose again";
}

}  // namespace
}  // namespace meta_test
