#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "content/GameSetup.h"
#include "engine/PlatformTempFolder.h"
#include "engine/core/World.h"
#include "engine/physics/PointerAt.h"
#include "game/cards/Card.h"
#include "game/cards/CardManager.h"
#include "game/cards/DiscardSlot.h"
#include "game/cards/HandSlot.h"
#include "game/cards/HandSlotManager.h"
#include "game/cards/LevelManager.h"
#include "game/core/CoreManager.h"
#include "game/core/InputManager.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/CardManagerEvents.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/DiscardEvents.h"
#include "game/core/events/HandSlotManagerEvents.h"
#include "game/progress/PlayerManager.h"
#include "services/ScriptedServices.h"

namespace table_test {

using Cards::Card;
using Cards::CardPlace;
using Cards::HandSlot;

constexpr float Dt = 1.0f / 60;

// One card of a test level, face up as the level file lays it.
struct LevelCard {
    int TypeID = 1;
    int LayerZ = 0;
    glm::vec2 Position{0.0f};
    float TiltZ = 0.0f;
    bool IsWildCard = false;
    int FrozenCount = 0;
};

inline std::string LevelText(const std::vector<LevelCard>& cards, int deckSize = 0) {
    nlohmann::json level{{"LevelIndex", 1}, {"DeckSize", deckSize}, {"Cards", nlohmann::json::array()}};
    for (const LevelCard& c : cards)
        level["Cards"].push_back({{"TypeID", c.TypeID},
                                  {"LayerZ", c.LayerZ},
                                  {"InitPos", {{"x", c.Position.x}, {"y", c.Position.y}, {"z", 0.0f}}},
                                  {"InitRot", {{"x", 0.0f}, {"y", 0.0f}, {"z", c.TiltZ}}},
                                  {"IsEditorInstantiated", false},
                                  {"IsWildCard", c.IsWildCard},
                                  {"FrozenCount", c.FrozenCount},
                                  {"RemainingMoves", 0}});
    return level.dump(2);
}

// Writes down, in order, the table's notices while it is active: "<notice>" or "<notice> <id>",
// where a card is named by its instance id and a slot by its place in the row.
class TableNotices : public engine::Component {
public:
    std::vector<std::string> Lines;

    size_t Count(const std::string& line) const { return static_cast<size_t>(std::count(Lines.begin(), Lines.end(), line)); }
    // The lines that start with one of the notices, in order.
    std::vector<std::string> Only(const std::vector<std::string>& notices) const {
        std::vector<std::string> kept;
        for (const auto& line : Lines)
            for (const auto& notice : notices)
                if (line == notice || line.rfind(notice + " ", 0) == 0) kept.push_back(line);
        return kept;
    }

protected:
    void OnActivate() override {
        using namespace Cards::Events;
        using Core::Events::CoreEvents;
        Listen(CoreEvents::OnMouseDownOnCard, "MouseDown");
        Listen(CoreEvents::OnMouseUpOnCard, "MouseUp");
        Listen(CoreEvents::OnLevelStarted, "LevelStarted");
        Listen(CoreEvents::OnInGameRewardedADStarted, "AdStarted");
        Listen(CoreEvents::OnInGameRewardedADFinished, "AdFinished");
        Listen(CardEvents::OnCardUsedFromTable, "UsedFromTable");
        Listen(CardEvents::OnCardUsedFromDeck, "UsedFromDeck");
        Listen(CardEvents::OnCardUsedFromWildCardSlot, "UsedFromWildCardSlot");
        Listen(CardEvents::OnCardPutInHandSlot, "PutInHandSlot");
        Listen(CardEvents::OnCardDestroyed, "Destroyed");
        Listen(CardEvents::OnCardOpened, "Opened");
        Listen(CardEvents::OnCardsMerged, "Merged");
        Listen(CardEvents::OnPreCardComplete, "PreComplete");
        Listen(HandSlotManagerEvents::OnHandSlotEmptied, "SlotEmptied");
        Listen(HandSlotManagerEvents::OnHandSlotFilled, "SlotFilled");
        Listen(HandSlotManagerEvents::OnAreAllHandSlotsFull, "AllSlotsFull");
        Listen(DiscardEvents::OnCardDiscarded, "Discarded");
        Listen(CardManagerEvents::OnCardDeliveringFinished, "DealFinished");
        Listen(CardManagerEvents::OnNoCardLeftInTable, "NoCardLeft");
    }
    void OnDeactivate() override {
        for (auto& leave : _leave) leave();
        _leave.clear();
    }

private:
    template <class... A>
    void Listen(engine::Channel<A...>& channel, std::string notice) {
        typename engine::Channel<A...>::Key key{};
        channel.Add(this, key, [this, notice](A... args) { Lines.push_back(Describe(notice, args...)); });
        _leave.push_back([this, &channel] { channel.RemoveOwner(this); });
    }
    static std::string Name(Card* card) { return std::to_string(card->InstanceID); }
    static std::string Name(HandSlot* slot) { return std::to_string(slot->HandSlotPlace); }
    static std::string Name(int value) { return std::to_string(value); }
    static std::string Name(bool value) { return value ? "true" : "false"; }
    template <class... A>
    static std::string Describe(const std::string& notice, A... args) {
        std::string line = notice;
        ((line += " " + Name(args)), ...);
        return line;
    }

    std::vector<std::function<void()>> _leave;
};

// The real "InGame" scene in a headless game: a temporary data folder and assets folder, a seeded
// random source, the scripted services, and the player's hands as pointer presses, moves and
// releases at world points seen through the table camera. Every step is one 1/60 s frame.
class TableFixture : public ::testing::Test {
protected:
    static constexpr int TestLevel = 1;

    void SetUp() override {
        services = &Services::ServiceProvider::Install<Services::ScriptedServices>();
        std::filesystem::create_directories(assets / "SavedLevels");
        WritePlayerFarOn();
        content::LaunchOptions options;
        options.DataDir = data.Path();
        options.AssetsDir = assets.Path();
        options.Seed = 2048;
        options.LocalServices = false;
        content::GameSetup::PreparePlatform(options);
        content::GameSetup::AddSystems(world, false);
        content::GameSetup::RegisterContent();
        ASSERT_TRUE(Core::CoreManager::BeforeSceneLoad());
        Frame();
    }
    void TearDown() override {
        Cards::LevelManager::LevelOverride = 0;
        Services::ServiceProvider::Uninstall();
    }

public:
    Core::PlayerManager& Player() { return *Core::PlayerManager::Instance; }

    // A player with a new player's stock, far enough on that the deck and every slot are in
    // play and no hint shows.
    void WritePlayerFarOn() {
        std::ofstream(data / "Player.sav") << R"({"PlayerDataVersion": 1, "Gold": 400, "WildCards": 0, "Discards": 1, "TotalLevelsPlayed": 20})";
        std::ofstream(data / "Tutorial.sav") << R"({"PlayerDataVersion": 1, "IsFirstWildCardGiven": true, "IsFirst2048Given": true})";
    }

    // Loads the level scene with this level; the first frame starts the level and its deal.
    void StartLevel(const std::string& levelText) {
        std::ofstream(assets / ("SavedLevels/Level" + std::to_string(TestLevel) + ".json"), std::ios::binary) << levelText;
        Cards::LevelManager::LevelOverride = TestLevel;
        world.LoadSceneNow("InGame");
        notices = &world.CreateObject("TableNotices").AddComponent<TableNotices>();
        Frame();
    }
    void StartLevel(const std::vector<LevelCard>& cards, int deckSize = 0) { StartLevel(LevelText(cards, deckSize)); }
    // Plays until the deal has ended and every card has settled.
    void StartAndDeal(const std::vector<LevelCard>& cards, int deckSize = 0) {
        StartLevel(cards, deckSize);
        ASSERT_TRUE(RunUntil([&] { return notices->Count("DealFinished") > 0; }, 10.0f)) << "the deal never ended";
        Run(0.5f);
    }

    void Frame() { world.Step(Dt); }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::ceil(seconds / Dt)); i < n; ++i) Frame();
    }
    // Frames until the condition holds; false when it still does not after the time.
    bool RunUntil(const std::function<bool()>& condition, float seconds) {
        for (int i = 0, n = static_cast<int>(std::ceil(seconds / Dt)); i < n && !condition(); ++i) Frame();
        return condition();
    }

    // --- the player's hands, one frame each
    void Press(const glm::vec3& at) {
        world.GetInput().PressPointer(engine::PointerAt(at));
        Frame();
    }
    void MoveTo(const glm::vec3& at) {
        world.GetInput().MovePointer(engine::PointerAt(at));
        Frame();
    }
    void Release(const glm::vec3& at) {
        world.GetInput().ReleasePointer(engine::PointerAt(at));
        Frame();
    }
    // Presses the card where it lies, carries it to the point over a few frames and lets go.
    void Drag(Card& card, const glm::vec3& to) {
        const glm::vec3 from = card.MyTransform->Position();
        Press(from);
        MoveTo(glm::mix(from, to, 0.5f));
        MoveTo(to);
        Release(to);
    }
    void Drag(Card& card, const HandSlot& slot) { Drag(card, slot.MyTransform->Position()); }

    // --- what lies on the table
    HandSlot& Slot(int index) { return *Cards::HandSlotManager::Instance->MyHandSlots.at(index); }
    Cards::DiscardSlot& Discard() { return *world.FindObjectOfType<Cards::DiscardSlot>(); }
    Core::InputManager& Gate() { return *Core::InputManager::Instance; }
    engine::SceneObject& Object(const std::string& name) {
        engine::SceneObject* object = world.FindObject(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    // The level card resting at this point of the table (its position in the level file).
    Card& CardAt(glm::vec2 position) {
        for (Card* card : world.FindObjectsOfType<Card>())
            if (glm::distance(glm::vec2(card->InitPos), position) < 0.01f) return *card;
        ADD_FAILURE() << "no card rests at " << position.x << ", " << position.y;
        return *world.FindObjectOfType<Card>();
    }
    std::vector<Card*> TableCards() {
        std::vector<Card*> cards;
        for (Card* card : world.FindObjectsOfType<Card>())
            if (card->ThisCardPlace == CardPlace::InTable) cards.push_back(card);
        return cards;
    }
    static std::string Id(const Card& card) { return std::to_string(card.InstanceID); }

    PlatformTempFolder data;
    PlatformTempFolder assets;
    engine::World world;
    Services::ScriptedServices* services = nullptr;
    TableNotices* notices = nullptr;
};

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace table_test
