#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "content/GameSetup.h"
#include "engine/PlatformLogCapture.h"
#include "engine/PlatformTempFolder.h"
#include "engine/core/World.h"
#include "engine/physics/PointerAt.h"
#include "game/cards/Card.h"
#include "game/cards/CardManager.h"
#include "game/cards/DeckManager.h"
#include "game/cards/HandSlot.h"
#include "game/cards/HandSlotManager.h"
#include "game/cards/WildCardSlot.h"
#include "game/core/InputManager.h"
#include "game/core/events/CardManagerEvents.h"
#include "game/progress/PlayerManager.h"
#include "services/ScriptedServices.h"

namespace deck_test {

using Cards::Card;
using Cards::CardPlace;

constexpr float Dt = 1.0f / 60;

// One card of a fixture level: its value (or kind), where it rests and on which layer.
struct TableCard {
    int TypeID = 1;
    glm::vec2 At{0.0f};
    int LayerZ = 0;
    bool IsWildCard = false;
};

// Open table cards in rows of five, far from the deck and from each other.
inline std::vector<TableCard> TableOf(const std::vector<int>& types) {
    std::vector<TableCard> table;
    for (size_t i = 0; i < types.size(); ++i)
        table.push_back({types[i], {-7.0f + 3.5f * static_cast<float>(i % 5), 6.0f + 5.0f * static_cast<float>(i / 5)}});
    return table;
}
// Where the card of that index of TableOf lies.
inline glm::vec2 TableSpot(size_t i) { return TableOf(std::vector<int>(i + 1, 1)).back().At; }

// What the player has when the level starts.
struct Player {
    int WildCards = 0;
    int Discards = 1;
    int TotalLevelsPlayed = 20;  // far enough on that the deck and every slot are in play
};

// A notice heard, with the world time it came at.
struct Heard {
    std::string Notice;
    float At;
};

// The real level scene, headless: a temporary data folder with the player's file, a temporary
// assets folder with one fixture level, a seeded random source, the scripted services and a
// fixed clock. The player plays it with pointer presses at world points.
class DeckFixture : public ::testing::Test {
protected:
    static constexpr int LevelNumber = 3;
    // The deal lasts one frame, 0.05 s a card and 2 s more; this is past it for small tables.
    static constexpr float DealOf(int tableCards) { return Dt + 0.05f * static_cast<float>(tableCards) + 2.0f; }

    void SetUp() override { services = &Services::ServiceProvider::Install<Services::ScriptedServices>(); }
    void TearDown() override {
        for (auto& undo : _unsubscribe) undo();
        Services::ServiceProvider::Uninstall();
    }

    // Starts the level scene on the fixture level; its first frame has not run yet.
    void Start(int deckSize, const std::vector<TableCard>& table, const Player& player = {}, int group = 1,
               const std::string& scene = "InGame") {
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
        tableCards = static_cast<int>(table.size());
    }
    // Starts the level and plays until its deal has ended and the deck's first card lies open.
    void StartAndDeal(int deckSize, const std::vector<TableCard>& table, const Player& player = {}, int group = 1) {
        Start(deckSize, table, player, group);
        Run(DealOf(tableCards) + 0.2f);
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
    void Press(const glm::vec3& at) {
        world.GetInput().PressPointer(engine::PointerAt(at));
        Frame();
    }
    void Release(const glm::vec3& at) {
        world.GetInput().ReleasePointer(engine::PointerAt(at));
        Frame();
    }
    void Tap(const glm::vec3& at) {
        Press(at);
        Release(at);
    }
    // Presses on the card, carries it over the point and lets it go there.
    void Drag(const glm::vec3& from, const glm::vec3& to) {
        Press(from);
        world.GetInput().MovePointer(engine::PointerAt(to));
        Frame();
        Release(to);
    }
    void DragToSlot(Card& card, int slotIndex) { Drag(card.MyTransform->Position(), SlotAt(slotIndex)); }
    void TapDeck() { Tap(Deck().GetTransform().TransformPoint({Cards::DeckManager::DeckWidth / 2, 0.0f, 0.0f})); }

    // --- the scene
    Cards::DeckManager& Deck() { return *world.FindObjectOfType<Cards::DeckManager>(); }
    Cards::WildCardSlot& WildSlot() { return *world.FindObjectOfType<Cards::WildCardSlot>(); }
    Cards::HandSlot& Slot(int index) { return *Cards::HandSlotManager::Instance->MyHandSlots.at(index); }
    glm::vec3 SlotAt(int index) { return Slot(index).GetTransform().Position(); }
    Core::PlayerManager& PlayerManager() { return *Core::PlayerManager::Instance; }
    bool CanInput() const { return Core::InputManager::Instance && Core::InputManager::Instance->CanInput(); }
    // The table card of the level record at this index (the cards are made in file order).
    Card& TableCardAt(const glm::vec2& at) {
        for (Card* card : world.FindObjectsOfType<Card>())
            if (card->ThisCardPlace == CardPlace::InTable && glm::length(glm::vec2(card->InitPos) - at) < 0.01f) return *card;
        ADD_FAILURE() << "no table card at " << at.x << ", " << at.y;
        return *world.FindObjectOfType<Card>();
    }
    static std::vector<int> TypesOf(const std::vector<engine::Ref<Card>>& cards) {
        std::vector<int> types;
        for (const auto& card : cards) types.push_back(card ? card->TypeID : -1);
        return types;
    }

    // Writes down every notice of the channel, with its time, until the test ends.
    template <class... Args>
    void Listen(engine::Channel<Args...>& channel, const std::string& notice) {
        const auto key = NextListenerKey();
        channel.Add(nullptr, key, [this, notice](Args...) { heard.push_back({notice, world.Time()}); });
        _unsubscribe.push_back([&channel, key] { channel.Remove(nullptr, key); });
    }
    // A listener of our own that runs until the test ends.
    template <class... Args>
    void OnEach(engine::Channel<Args...>& channel, std::type_identity_t<std::function<void(Args...)>> handler) {
        const auto key = NextListenerKey();
        channel.Add(nullptr, key, std::move(handler));
        _unsubscribe.push_back([&channel, key] { channel.Remove(nullptr, key); });
    }
    size_t Count(const std::string& notice) const {
        size_t n = 0;
        for (const auto& h : heard) n += h.Notice == notice;
        return n;
    }
    std::vector<std::string> Notices() const {
        std::vector<std::string> notices;
        for (const auto& h : heard) notices.push_back(h.Notice);
        return notices;
    }

    static constexpr uint64_t Seed = 20480;
    PlatformTempFolder data;
    PlatformTempFolder assets;
    PlatformLogCapture log;
    engine::World world;
    Services::ScriptedServices* services = nullptr;
    std::vector<Heard> heard;
    int tableCards = 0;

private:
    // Listeners without an owner are told apart by a key of their own.
    engine::Channel<>::Key NextListenerKey() {
        engine::Channel<>::Key key{};
        key[0] = 0xDE;
        key[1] = static_cast<unsigned char>(++_listeners);
        return key;
    }
    void WritePlayer(const Player& player) {
        std::ofstream(data / "Player.sav") << "{\"PlayerDataVersion\": 1, \"CurrentLevel\": " << LevelNumber
                                          << ", \"Gold\": 400, \"WildCards\": " << player.WildCards
                                          << ", \"Discards\": " << player.Discards
                                          << ", \"TotalLevelsPlayed\": " << player.TotalLevelsPlayed << "}";
        // The wild card hint has been shown, so the wild card slot is in play.
        std::ofstream(data / "Tutorial.sav") << R"({"PlayerDataVersion": 1, "IsFirstWildCardGiven": true, "IsFirst2048Given": true})";
    }
    void WriteLevel(int deckSize, const std::vector<TableCard>& table) {
        std::filesystem::create_directories(assets / "SavedLevels");
        std::ofstream level(assets / ("SavedLevels/Level" + std::to_string(LevelNumber) + ".json"));
        level << "{\"LevelIndex\": " << LevelNumber << ", \"DeckSize\": " << deckSize << ", \"Cards\": [";
        for (size_t i = 0; i < table.size(); ++i) {
            const TableCard& c = table[i];
            level << (i ? ", " : "") << "{\"TypeID\": " << c.TypeID << ", \"LayerZ\": " << c.LayerZ << ", \"InitPos\": {\"x\": "
                  << c.At.x << ", \"y\": " << c.At.y << ", \"z\": 0}, \"IsWildCard\": " << (c.IsWildCard ? "true" : "false")
                  << "}";
        }
        level << "]}";
    }

    std::vector<std::function<void()>> _unsubscribe;
    int _listeners = 0;
};

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace deck_test
