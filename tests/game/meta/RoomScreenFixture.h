/*
 * Runs the real game without a window for the room screen tests and gives them short ways to
 * prepare its input and read its state. The json builders make a small room and matching saves,
 * which the fixture writes into a temporary folder. SetUp only prepares files, services and log
 * capture; the game starts when a test calls OpenRoomScreen, so saves, room files and the screen
 * size can be changed before that. Room, Slot and the helpers built on them look at the live room
 * afterwards, and TearDown destroys the world before the services and the log sink it uses.
 */
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/GameSetup.h"
#include "engine/PlatformTempFolder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/meta/Item.h"
#include "game/meta/ItemUpgradeManager.h"
#include "game/meta/RoomManager.h"
#include "game/progress/PlayerManager.h"
#include "game/progress/SavingSystem.h"
#include "services/ScriptedServices.h"

namespace meta_test {

// A small room: slots 1 and 2 in step 1 (slot 1 with two levels), slot 3 in step 2, slot 4 alone
// in the final step 3. Every level offers three variants of one box, ItemIDs <slot><n>.
inline nlohmann::json SmallRoom(int livingRoomIndex) {
    using nlohmann::json;
    // Builds one level of three variants with consecutive ids: variants(14) gives 14, 15 and 16,
    // the second level of slot 1.
    auto variants = [](int first) {
        json level = json::array();
        for (int i = 0; i < 3; ++i)
            level.push_back({{"ItemID", first + i}, {"Primitives", json::array({{{"Shape", "Box"}, {"Size", {1, 1, 1}}}})}});
        return level;
    };
    // The cost list needs one entry for each level, as with {100, 200} for the two levels of slot
    // 1. The next argument lists the slots named in BuyButtonsToEnable: slots 1 and 2 both name 3,
    // and slot 3 names 4.
    auto slot = [&](int id, int step, json costs, json levels, json next) {
        return json{{"ItemTypeID", id},
                    {"ItemUnLockIndex", step},
                    {"CostPerLevel", costs},
                    {"BuyButtonsToEnable", next},
                    {"OldItem", json::array({{{"Shape", "Box"}, {"Size", {0.5, 0.5, 0.5}}}})},
                    {"Levels", levels}};
    };
    // Slot 4 passes json::array() for its empty list, because a bare pair of braces would become
    // null. The explicit json::array around lists of objects likewise keeps them arrays however
    // few entries they have.
    return json{{"LivingRoomIndex", livingRoomIndex},
                {"IntroSpeeches", {"Hello", "Help me"}},
                {"Camera", {{"Position", {0, 3, -3}}, {"Rotation", {15, 0, 0}}}},
                {"EndCamera", json::array({{{"Time", 0}, {"Position", {0, 3, -3}}}, {{"Time", 4}, {"Position", {1, 3, -4}}}})},
                {"Slots", json::array({slot(1, 1, {100, 200}, {variants(11), variants(14)}, {3}),
                                       slot(2, 1, {150}, {variants(21)}, {3}), slot(3, 2, {300}, {variants(31)}, {4}),
                                       slot(4, 3, {400}, {variants(41)}, json::array())})}};
}

// A save of a player in the given room with these item records of one room.
inline nlohmann::json SaveWith(int currentRoom, int recordedRoom, const nlohmann::json& items, int gold = 5000) {
    // The current room and the recorded room are separate arguments, so a save can hold records of
    // a room other than the one the player is in. The default 5000 gold covers the whole small
    // room, which costs 100 + 200 + 150 + 300 + 400 = 1150.
    return {{"PlayerDataVersion", 1}, {"CurrentLevel", 3}, {"CurrentLivingRoom", currentRoom},
            {"PlayerItems", nlohmann::json::array({{{"LivingRoomIndex", recordedRoom}, {"ItemDatas", items}}})},
            {"Gold", gold}, {"WildCards", 0}, {"Discards", 1}, {"TotalLevelsPlayed", 3}};
}
// Level 0 with item 0 stands for a slot where nothing has been bought yet.
inline nlohmann::json Record(int id, int level, int itemID) {
    return {{"ItemTypeID", id}, {"CurrentLevel", level}, {"CurrentItemID", itemID}};
}

// The game started headless in a fresh data folder, with its room files in a fresh assets
// folder, the scripted services in A/B group 1 and a fixed clock.
class RoomScreenFixture : public ::testing::Test {
protected:
    static constexpr float Dt = 1.0f / 60;

    // Leaves the game unstarted. Tests that need a broken or missing room overwrite or delete one
    // of the three good files written here.
    void SetUp() override {
        std::filesystem::create_directories(root / "data");
        std::filesystem::create_directories(root / "assets" / "Rooms");
        for (int room = 1; room <= 3; ++room) WriteRoom(room, SmallRoom(room).dump());
        services = &Services::ServiceProvider::Install<Services::ScriptedServices>();
        services->Group = 1;
        // The sink captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        _sink = engine::Log::AddSink([this](engine::Log::Level, const std::string& line) { Logged.push_back(line); });
    }
    void TearDown() override {
        // From here on the world reference points at a destroyed object and must not be used.
        _world.reset();  // the scene goes while the services and the log it talks to are still there
        engine::Log::RemoveSink(_sink);
        Services::ServiceProvider::Uninstall();
    }

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // game reads it. An existing file is replaced.
    void WriteRoom(int room, const std::string& text) {
        std::ofstream(root / "assets" / "Rooms" / ("Room" + std::to_string(room) + ".json")) << text;
    }
    // Has an effect on the game only when called before OpenRoomScreen.
    void WriteSave(const nlohmann::json& save) { std::ofstream(root / "data" / "Player.sav") << save.dump(1); }
    // Throws a parse error if the file is missing or damaged, which fails the test.
    nlohmann::json ReadSave() const {
        std::ifstream in(root / "data" / "Player.sav");
        return nlohmann::json::parse(in);
    }
    // Starts the game on the room screen and lets its first frame run.
    void OpenRoomScreen() {
        content::LaunchOptions options;
        options.DataDir = (root / "data").string();
        options.AssetsDir = (root / "assets").string();
        options.LocalServices = false;
        // A fixed seed, so that random choices do not differ from run to run.
        options.Seed = 3;
        options.FirstScene = Core::GameManager::MainMenuSceneName;
        content::GameSetup::PreparePlatform(options);
        content::GameSetup::AddSystems(world, false);
        // A failed start leaves this helper before the first frame. ASSERT_TRUE works only in
        // functions returning void, so this one cannot hand back a value.
        ASSERT_TRUE(content::GameSetup::Start(world, options));
        world.Step(Dt);
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(Dt);
    }

    // Null when no usable room was opened, which the tests of broken files check for.
    Core::MainMenu::RoomManager* Room() const { return Core::MainMenu::RoomManager::Instance; }
    // Needs an open room, since Room() is dereferenced without a check. An unknown id throws, so a
    // wrong id fails the test with its number instead of yielding a bad reference.
    Items::ItemUpgradeManager& Slot(int id) const {
        for (const auto& slot : Room()->GetItemsInRoom())
            if (slot->GetID() == id) return *slot.Get();
        throw std::runtime_error("no slot " + std::to_string(id));
    }
    // Stricter than OfferedSlots: the button must be visible and also enabled for buying, whereas
    // OfferedSlots counts visible buttons even if they are disabled.
    static bool Offered(const Items::ItemUpgradeManager& slot) {
        return slot.MyUpgradeButton->IsActiveSelf() && slot.IsBuyButtonEnabled();
    }
    // Ids come in the room's own slot order, so tests can compare the list directly.
    std::vector<int> OfferedSlots() const {
        std::vector<int> ids;
        for (const auto& slot : Room()->GetItemsInRoom())
            if (slot->MyUpgradeButton->IsActiveSelf()) ids.push_back(slot->GetID());
        return ids;
    }
    // The ItemIDs of the slot's variants whose models are drawn.
    static std::vector<int> ShownVariants(Items::ItemUpgradeManager& slot) {
        std::vector<int> ids;
        // Judges each item by one mesh renderer found beneath it; an item without a renderer
        // counts as not shown. A properly restored slot gives exactly one id.
        for (auto* item : slot.GetObject().GetComponentsInChildren<Items::Item>(true)) {
            auto* renderer = item->GetObject().GetComponentInChildren<engine::MeshRenderer>(true);
            if (renderer && renderer->IsEnabled()) ids.push_back(item->GetItemID());
        }
        return ids;
    }
    static bool OldItemShown(const Items::ItemUpgradeManager& slot) { return slot.OldItem->IsActiveSelf(); }
    // Searches the lines captured since SetUp for a piece of text, so tests need not repeat whole
    // messages.
    bool LoggedSomething(const std::string& part) const {
        for (const auto& line : Logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    int Gold() const { return Core::PlayerManager::Instance->GetGold(); }

    // Declared before root, which is initialized from it.
    PlatformTempFolder folder;
    std::filesystem::path root = folder.Path();
    Services::ScriptedServices* services = nullptr;
    std::vector<std::string> Logged;

private:
    // Held by pointer so that TearDown can destroy it early. It must stay above the world
    // reference, because members are initialized in the order of declaration.
    std::unique_ptr<engine::World> _world = std::make_unique<engine::World>();

protected:
    engine::World& world = *_world;

private:
    int _sink = 0;
};

}  // namespace meta_test
