#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "content/GameSetup.h"
#include "engine/PlatformLogCapture.h"
#include "engine/PlatformTempFolder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/PointerAt.h"
#include "engine/ui/UIRect.h"
#include "game/cards/Card.h"
#include "game/cards/CardManager.h"
#include "game/cards/DeckManager.h"
#include "game/cards/HandSlot.h"
#include "game/cards/HandSlotManager.h"
#include "game/cards/LevelManager.h"
#include "game/core/SoundManager.h"
#include "game/progress/PlayerManager.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "services/ScriptedServices.h"

namespace level_screen_test {

using Cards::Card;
using Cards::CardPlace;

constexpr float Dt = 1.0f / 60;

// One card of a fixture level: its value, where it rests and on which layer.
struct TableCard {
    int TypeID = 1;
    glm::vec2 At{0.0f};
    int LayerZ = 0;
};

// What the player brings into the level.
struct Player {
    int Gold = 400;
    int WildCards = 0;
    int Discards = 1;
    int TotalLevelsPlayed = 20;  // far enough on that every slot is in play
};

// A notice heard, with the world time it came at.
struct Heard {
    std::string Notice;
    float At;
};

// The real level scene, headless, on a level of the test's own: a temporary data folder with
// the player's file, a temporary assets folder, a seeded random source, the scripted services
// and a fixed clock. The test plays it as a player does, with the pointer.
class LevelScreenFixture : public ::testing::Test {
protected:
    static constexpr int LevelNumber = 7;
    static constexpr uint64_t Seed = 4096;

    void TearDown() override {
        for (auto& undo : _unsubscribe) undo();
        Services::ServiceProvider::Uninstall();
    }

    // Starts the level scene (or the scene named, which leads to it); its first frame has not run yet.
    void Start(int deckSize, const std::vector<TableCard>& table, const Player& player = {}, int group = 1,
               const std::string& scene = "InGame") {
        services = &Services::ServiceProvider::Install<Services::ScriptedServices>();
        services->Group = group;
        WritePlayer(player);
        WriteLevel(deckSize, table);
        content::LaunchOptions options;
        options.DataDir = data.Path();
        options.AssetsDir = assets.Path();
        options.Seed = Seed;
        options.LocalServices = false;
        options.FirstScene = scene;
        options.Level = LevelNumber;
        content::GameSetup::PreparePlatform(options);
        content::GameSetup::AddSystems(world, false);
        ASSERT_TRUE(content::GameSetup::Start(world, options));
        _tableCards = static_cast<int>(table.size());
    }
    // Starts the level and plays on until the deal is over and the player may act.
    void StartAndDeal(int deckSize, const std::vector<TableCard>& table, const Player& player = {}, int group = 1) {
        Start(deckSize, table, player, group);
        Run(Dt + 0.05f * static_cast<float>(_tableCards) + 2.0f + 0.2f);
    }

    void Frame() { world.Step(Dt); }
    // Plays on for the time and one frame more, so whatever ends at that moment has ended.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::ceil(seconds / Dt)) + 1; i < n; ++i) Frame();
    }
    void RunUntil(const std::function<bool()>& done, float atMost = 10.0f) {
        for (float t = 0; t < atMost && !done(); t += Dt) Frame();
    }

    // --- the player's hands
    void Press(glm::vec2 screen) {
        world.GetInput().PressPointer(screen);
        Frame();
    }
    void Release(glm::vec2 screen) {
        world.GetInput().ReleasePointer(screen);
        Frame();
    }
    // Presses on the card, carries it over the point and lets it go there.
    void Drag(const glm::vec3& from, const glm::vec3& to) {
        Press(engine::PointerAt(from));
        world.GetInput().MovePointer(engine::PointerAt(to));
        Frame();
        Release(engine::PointerAt(to));
    }
    void DragToSlot(Card& card, int slotIndex) { Drag(card.MyTransform->Position(), Slot(slotIndex).GetTransform().Position()); }
    // Clicks a button of the screen where it shows.
    void Click(engine::SceneObject* button) {
        ASSERT_NE(button, nullptr);
        auto* rect = button->GetComponent<engine::UIRect>();
        ASSERT_NE(rect, nullptr) << button->Name;
        const glm::vec2 at = rect->ScreenPosition();
        Press(at);
        Release(at);
    }
    void Click(const std::string& buttonName) { Click(world.FindObject(buttonName)); }

    // --- the scene
    UI::InGame::InGameUIManager& Screens() { return *world.FindObjectOfType<UI::InGame::InGameUIManager>(); }
    Cards::HandSlot& Slot(int index) { return *Cards::HandSlotManager::Instance->MyHandSlots.at(index); }
    Core::PlayerManager& PlayerManager() { return *Core::PlayerManager::Instance; }
    Card& TableCardAt(const glm::vec2& at) {
        for (Card* card : world.FindObjectsOfType<Card>())
            if (card->ThisCardPlace == CardPlace::InTable && glm::length(glm::vec2(card->InitPos) - at) < 0.01f) return *card;
        ADD_FAILURE() << "no table card at " << at.x << ", " << at.y;
        return *world.FindObjectOfType<Card>();
    }
    // A card of the type made open straight into a hand slot, as the lessons make them.
    Card& CardInSlot(int typeID, int slotIndex) {
        Card& card = *world.Instantiate("Cards/Card")->GetComponent<Card>();
        card.CreateSpecificCard(typeID, &Slot(slotIndex), CardPlace::InHand, false, 1);
        return card;
    }
    bool Shown(const engine::Ref<engine::SceneObject>& object) const { return object && object->IsActiveInHierarchy(); }
    bool Shown(const std::string& name) const {
        engine::SceneObject* object = world.FindObject(name);
        return object && object->IsActiveInHierarchy();
    }
    // Effects started since the scene began, by the clip they play.
    size_t EffectsPlaying(const engine::AudioClipPtr& clip) const {
        size_t n = 0;
        for (auto* source : world.FindObjectsOfType<engine::AudioSource>())
            n += source->GetObject().Name == Core::SoundManager::TempAudioName && source->Clip == clip;
        return n;
    }
    bool MusicPlaying() const {
        const engine::AudioSource* music = Core::SoundManager::Instance->MusicSource();
        return music && music->IsPlaying();
    }
    nlohmann::json SavedPlayer() const {
        std::ifstream in(data / "Player.sav");
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str());
    }

    // Writes down every notice of the channel, with its time, until the test ends.
    template <class... Args>
    void Listen(engine::Channel<Args...>& channel, const std::string& notice) {
        OnEach(channel, [this, notice](Args...) { heard.push_back({notice, world.Time()}); });
    }
    // A listener of the test's own that runs until the test ends.
    template <class... Args>
    void OnEach(engine::Channel<Args...>& channel, std::type_identity_t<std::function<void(Args...)>> handler) {
        engine::Channel<>::Key key{};
        key[0] = 0xE1;
        key[1] = static_cast<unsigned char>(_unsubscribe.size());
        channel.Add(nullptr, key, std::move(handler));
        _unsubscribe.push_back([&channel, key] { channel.Remove(nullptr, key); });
    }
    std::vector<std::string> Notices() const {
        std::vector<std::string> notices;
        for (const auto& h : heard) notices.push_back(h.Notice);
        return notices;
    }
    std::vector<float> TimesOf(const std::string& notice) const {
        std::vector<float> times;
        for (const auto& h : heard)
            if (h.Notice == notice) times.push_back(h.At);
        return times;
    }

    PlatformTempFolder data;
    PlatformTempFolder assets;
    PlatformLogCapture log;
    engine::World world;
    Services::ScriptedServices* services = nullptr;
    std::vector<Heard> heard;

private:
    void WritePlayer(const Player& player) {
        std::ofstream(data / "Player.sav") << "{\"PlayerDataVersion\": 1, \"CurrentLevel\": " << LevelNumber
                                          << ", \"Gold\": " << player.Gold << ", \"WildCards\": " << player.WildCards
                                          << ", \"Discards\": " << player.Discards
                                          << ", \"TotalLevelsPlayed\": " << player.TotalLevelsPlayed << "}";
        std::ofstream(data / "Tutorial.sav") << R"({"PlayerDataVersion": 1, "IsFirstWildCardGiven": true, "IsFirst2048Given": true})";
    }
    void WriteLevel(int deckSize, const std::vector<TableCard>& table) {
        std::filesystem::create_directories(assets / "SavedLevels");
        std::ofstream level(assets / ("SavedLevels/Level" + std::to_string(LevelNumber) + ".json"));
        level << "{\"LevelIndex\": " << LevelNumber << ", \"DeckSize\": " << deckSize << ", \"Cards\": [";
        for (size_t i = 0; i < table.size(); ++i) {
            const TableCard& c = table[i];
            level << (i ? ", " : "") << "{\"TypeID\": " << c.TypeID << ", \"LayerZ\": " << c.LayerZ << ", \"InitPos\": {\"x\": "
                  << c.At.x << ", \"y\": " << c.At.y << ", \"z\": 0}}";
        }
        level << "]}";
    }

    int _tableCards = 0;
    std::vector<std::function<void()>> _unsubscribe;
};

inline void ExpectNearPoint(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace level_screen_test
