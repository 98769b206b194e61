#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "content/GameSetup.h"
#include "engine/PlatformLogCapture.h"
#include "engine/PlatformTempFolder.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/UIRect.h"
#include "game/core/GameManager.h"
#include "game/core/SettingsManager.h"
#include "game/progress/PlayerManager.h"
#include "game/ui/mainmenu/MainMenuUIManager.h"
#include "services/ScriptedServices.h"

namespace main_menu_test {

constexpr float Dt = 1.0f / 60;

// What the player's file holds when the room screen opens.
struct Player {
    int Gold = 1000;
    int TotalLevelsPlayed = 12;
    int CurrentLivingRoom = 1;
    // The rooms' records as the file keeps them; empty: the shown room's sofa (its first slot)
    // bought to its top level, so the intro speeches are over.
    std::string LivingRooms;
};

// The real room screen, headless: a temporary data folder with the player's file, a seeded
// random source, the scripted services and a fixed clock. The test plays it with the pointer.
class MainMenuFixture : public ::testing::Test {
protected:
    static constexpr uint64_t Seed = 2048;

    void TearDown() override {
        for (auto& undo : _unsubscribe) undo();
        Core::SettingsManager::SetSoundFX(true);
        Core::SettingsManager::SetVibration(true);
        Core::SettingsManager::SetMusic(true);
        Core::SettingsManager::SetIdleHint(true);
        engine::KeyValueStore::Clear();
        Services::ServiceProvider::Uninstall();
    }

    // Opens the room screen of the group and plays its first frame.
    void Start(int group = 1, const Player& player = {}) {
        WritePlayer(player);
        Restart(group);
    }
    // A new run of the game on the same data folder: the old world goes, a new one starts.
    void Restart(int group = 1) {
        world.reset();
        Services::ServiceProvider::Uninstall();
        Core::SettingsManager::SetSoundFX(true);
        Core::SettingsManager::SetVibration(true);
        Core::SettingsManager::SetMusic(true);
        Core::SettingsManager::SetIdleHint(true);
        engine::KeyValueStore::Clear();
        Launch(group);
    }

    void Frame() { world->Step(Dt); }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::ceil(seconds / Dt)) + 1; i < n; ++i) Frame();
    }

    // --- the player's hands
    void Press(glm::vec2 screen) {
        world->GetInput().PressPointer(screen);
        Frame();
    }
    void Release(glm::vec2 screen) {
        world->GetInput().ReleasePointer(screen);
        Frame();
    }
    void Tap(glm::vec2 screen) {
        Press(screen);
        Release(screen);
    }
    // Clicks a button of the screen where it shows.
    void Click(engine::SceneObject* button) {
        ASSERT_NE(button, nullptr);
        auto* rect = button->GetComponent<engine::UIRect>();
        ASSERT_NE(rect, nullptr) << button->Name;
        Tap(rect->ScreenPosition());
    }
    void Click(const std::string& name) { Click(Find(name)); }
    static void Escape() { engine::Application::OnEscape.Invoke(); }

    // --- the screen
    engine::SceneObject* Find(const std::string& name) const { return world->FindObject(name); }
    bool Shown(const std::string& name) const {
        engine::SceneObject* object = Find(name);
        return object && object->IsActiveInHierarchy();
    }
    static engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
        for (engine::Transform* child : parent.GetTransform().Children())
            if (child->GetObject().Name == name) return child->GetObject();
        ADD_FAILURE() << parent.Name << " has no child " << name;
        return parent;
    }
    UI::MainMenu::MainMenuUIManager& Overlay() const { return *world->FindObjectOfType<UI::MainMenu::MainMenuUIManager>(); }
    static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->IsActiveInHierarchy(); }
    Core::PlayerManager& PlayerManager() const { return *Core::PlayerManager::Instance; }

    // Counts every notice of the channel until the test ends.
    template <class... Args>
    int& Count(engine::Channel<Args...>& channel) {
        auto counter = std::make_shared<int>(0);
        _counters.push_back(counter);
        engine::Channel<>::Key key{};
        key[0] = 0xE2;
        key[1] = static_cast<unsigned char>(_unsubscribe.size());
        channel.Add(nullptr, key, [counter](Args...) { ++*counter; });
        _unsubscribe.push_back([&channel, key] { channel.Remove(nullptr, key); });
        return *counter;
    }

    PlatformTempFolder data;
    PlatformLogCapture log;
    // The window the room screen opens in.
    engine::Screen screen;
    std::unique_ptr<engine::World> world;
    Services::ScriptedServices* services = nullptr;

private:
    void Launch(int group) {
        world = std::make_unique<engine::World>();
        world->GetScreen() = screen;
        services = &Services::ServiceProvider::Install<Services::ScriptedServices>();
        services->Group = group;
        content::LaunchOptions options;
        options.DataDir = data.Path();
        options.Seed = Seed;
        options.LocalServices = false;
        options.FirstScene = group == 1 ? Core::GameManager::MainMenuSceneName : Core::GameManager::MainMenuNoMetaSceneName;
        content::GameSetup::PreparePlatform(options);
        content::GameSetup::AddSystems(*world, false);
        ASSERT_TRUE(content::GameSetup::Start(*world, options));
        Frame();
    }
    static std::string RecordsOf(const Player& player) {
        if (!player.LivingRooms.empty()) return player.LivingRooms;
        const int room = std::min(player.CurrentLivingRoom, Core::PlayerManager::MaxLivingRoomIndex);
        return "[{\"LivingRoomIndex\": " + std::to_string(room) +
               ", \"ItemDatas\": [{\"ItemTypeID\": 1, \"CurrentLevel\": 2, \"CurrentItemID\": 14}]}]";
    }
    void WritePlayer(const Player& player) {
        std::ofstream(data / "Player.sav") << "{\"PlayerDataVersion\": 1, \"CurrentLevel\": " << player.TotalLevelsPlayed + 1
                                          << ", \"Gold\": " << player.Gold << ", \"TotalLevelsPlayed\": " << player.TotalLevelsPlayed
                                          << ", \"CurrentLivingRoom\": " << player.CurrentLivingRoom
                                          << ", \"PlayerItems\": " << RecordsOf(player) << "}";
        std::ofstream(data / "Tutorial.sav") << R"({"PlayerDataVersion": 1, "IsFirstWildCardGiven": true, "IsFirst2048Given": true})";
    }

    std::vector<std::shared_ptr<int>> _counters;
    std::vector<std::function<void()>> _unsubscribe;
};

}  // namespace main_menu_test
