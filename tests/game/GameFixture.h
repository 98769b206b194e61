#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "content/GameSetup.h"
#include "content/cards/CardTemplates.h"
#include "engine/PlatformLogCapture.h"
#include "engine/PlatformTempFolder.h"
#include "engine/core/Channel.h"
#include "engine/core/World.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/PointerAt.h"
#include "game/cards/Card.h"
#include "game/cards/CardList.h"
#include "game/cards/CardManager.h"
#include "game/cards/DeckManager.h"
#include "game/cards/DiscardSlot.h"
#include "game/cards/HandSlot.h"
#include "game/cards/HandSlotManager.h"
#include "game/cards/LevelData.h"
#include "game/cards/LevelManager.h"
#include "game/cards/WildCardSlot.h"
#include "game/core/CoreManager.h"
#include "game/core/InputManager.h"
#include "game/core/SoundManager.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/CardInternalEvents.h"
#include "game/core/events/CardManagerEvents.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/DeckManagerEvents.h"
#include "game/core/events/DiscardEvents.h"
#include "game/core/events/HandSlotManagerEvents.h"
#include "game/core/events/LevelEndingAnimManagerEvents.h"
#include "game/progress/PlayerManager.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "services/ScriptedServices.h"

// The one fixture of the game tests: a headless game with a temporary data folder and assets
// folder, the scripted services, one seeded random source and a fixed 1/60 s clock, played
// the way a player plays it.
//
//   Start(deck, table, player, group)   writes the player's file and a level of the test's own,
//                                       then loads the level scene on it (no frame run yet)
//   StartAndDeal(...)                   the same, then plays until the deal is over and the
//                                       deck's first card lies open
//   StartWithoutScene()                 only the persistent managers, for cards made by hand
//   Frame / Run(s) / RunUntil(cond, s)  the clock
//   Press / MoveTo / Release / Tap / Drag at world points, Click on a screen button
//   notices                             every notice of the table from the start of the test
//   Listen(channel, "Name") / OnEach(channel, handler)   one channel more, until the test ends
//
// The fixture listens before the game does, so `notices` holds the notices in the order they are
// raised, as "<Name>" followed by the arguments: a card by its instance id, a hand slot by its
// place in the row, numbers and flags as they are. The names are those in ListenToTable.
namespace game_test {

using Cards::Card;
using Cards::CardPlace;
using Cards::HandSlot;

constexpr float Dt = 1.0f / 60;

// One card of a test level: its value (or kind), where it rests and on which layer.
struct TableCard {
    int TypeID = 1;
    glm::vec2 At{0.0f};
    int LayerZ = 0;
    bool IsWildCard = false;
    int FrozenCount = 0;
    float TiltZ = 0.0f;
};

// Open table cards in rows of five, far from the deck, the slots and each other.
std::vector<TableCard> TableOf(const std::vector<int>& types);
// Where the card of that index of TableOf lies.
glm::vec2 TableSpot(size_t index);

// The level file of a test level.
std::string LevelText(int deckSize, const std::vector<TableCard>& table, int levelIndex = 1);

// What the player has when the level starts: by default far enough on that the deck, every
// slot and the helpers are in play.
struct PlayerStart {
    int Gold = 400;
    int WildCards = 0;
    int Discards = 1;
    int TotalLevelsPlayed = 20;
    int CurrentLivingRoom = 1;
    // The once-only hints already shown.
    bool WildCardHintShown = true;
    bool First2048HintShown = true;
};

// The notices heard, in the order they came, with the world time of each.
class NoticeLog : public engine::Trackable {
public:
    struct Heard {
        std::string Line;
        float At;
    };

    // How many lines are the notice or start with it and a space ("Opened" and "Opened 7" both
    // count "Opened 7").
    size_t Count(const std::string& notice) const;
    // The lines that are one of the notices, with their arguments, in order.
    std::vector<std::string> Only(const std::vector<std::string>& notices) const;
    std::vector<std::string> Lines() const;
    // The names of the notices, without their arguments; only those listed, when a list is given.
    std::vector<std::string> Names(const std::vector<std::string>& only = {}) const;
    std::vector<float> TimesOf(const std::string& notice) const;
    bool Empty() const { return _heard.empty(); }
    void Clear() { _heard.clear(); }
    void Add(std::string line, float at) { _heard.push_back({std::move(line), at}); }
    const std::vector<Heard>& All() const { return _heard; }

private:
    std::vector<Heard> _heard;
};

class GameFixture : public ::testing::Test {
public:
    static constexpr int LevelNumber = 7;
    static constexpr uint64_t Seed = 20480;
    // The deal lasts one frame, 0.05 s a card and 2 s more.
    static constexpr float DealOf(int tableCards) { return Dt + 0.05f * static_cast<float>(tableCards) + 2.0f; }

    void SetUp() override;
    void TearDown() override;

    // --- starting
    void Start(int deckSize, const std::vector<TableCard>& table, const PlayerStart& player = {}, int group = 1,
               const std::string& scene = "InGame");
    // A level file written by the test itself (a broken one, a shipped one).
    void StartWithLevelText(const std::string& levelText, const PlayerStart& player = {}, int group = 1);
    void StartAndDeal(int deckSize, const std::vector<TableCard>& table, const PlayerStart& player = {}, int group = 1);
    // Plays until the deal is over, and half a second more for the cards and the deck to settle.
    void Deal();
    void StartWithoutScene();

    // --- the clock
    void Frame() { world.Step(Dt); }
    // Plays on for the time and one frame more, so whatever ends at that moment has ended.
    void Run(float seconds);
    // Frames until the condition holds; false when it still does not after the time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10.0f);

    // --- the player's hands, one frame each
    void Press(const glm::vec3& at);
    void MoveTo(const glm::vec3& at);
    void Release(const glm::vec3& at);
    void Tap(const glm::vec3& at);
    void PressScreen(glm::vec2 screen);
    void ReleaseScreen(glm::vec2 screen);
    // Presses at the point, carries it halfway and on to the target, and lets go there.
    void Drag(const glm::vec3& from, const glm::vec3& to);
    void Drag(Card& card, const glm::vec3& to);
    void Drag(Card& card, const HandSlot& slot);
    void DragToSlot(Card& card, int slotIndex);
    void TapDeck();
    // Clicks a button of the screen where it shows.
    void Click(engine::SceneObject* button);
    void Click(const std::string& buttonName);

    // --- the scene
    Core::PlayerManager& PlayerManager();
    Core::InputManager& Gate();
    bool CanInput() const;
    HandSlot& Slot(int index);
    glm::vec3 SlotAt(int index);
    Cards::DeckManager& Deck();
    Cards::WildCardSlot& WildSlot();
    Cards::DiscardSlot& Discard();
    UI::InGame::InGameUIManager& Screens();
    // What the fail screen of the player's group says about why the level was lost.
    std::string FailReasonShown();
    static const Cards::CardList& Catalogue();
    engine::SceneObject& Object(const std::string& name);
    // The table card resting at this point (its position in the level file).
    Card& TableCardAt(glm::vec2 at);
    // Any card of the level made at this point, wherever it lies now.
    Card& CardAt(glm::vec2 at);
    std::vector<Card*> TableCards();
    bool Shown(const engine::Ref<engine::SceneObject>& object) const;
    bool Shown(const std::string& name) const;
    nlohmann::json SavedPlayer() const;
    // Effects started since the scene began, by the clip they play.
    size_t EffectsPlaying(const engine::AudioClipPtr& clip) const;
    bool MusicPlaying() const;
    static std::string Id(const Card& card) { return std::to_string(card.InstanceID); }
    static std::vector<int> TypesOf(const std::vector<engine::Ref<Card>>& cards);

    // --- cards made by hand
    Card& MakeCard(const char* templatePath = content::CardTemplates::Card);
    // A card of the type resting face up at the position, on its layer.
    Card& OpenCardAt(int typeID, glm::vec2 position, int layerZ, const char* templatePath = content::CardTemplates::Card);
    // A card of the type made open straight into a hand slot of the scene, as the lessons make them.
    Card& CardInSlot(int typeID, int slotIndex);
    // An empty hand slot of a row of the test's own.
    HandSlot& MakeHandSlot(int place);
    // The card lies in the slot, as a drop leaves it.
    static void PutInSlot(Card& card, HandSlot& slot);
    void WriteLevel(int number, const std::string& text);

    // --- listening
    template <class... A>
    void Listen(engine::Channel<A...>& channel, const std::string& notice) {
        OnEach(channel, [this, notice](A... args) { notices.Add(Describe(notice, args...), world.Time()); });
    }
    // A listener of the test's own that runs until the test ends.
    template <class... A>
    void OnEach(engine::Channel<A...>& channel, std::type_identity_t<std::function<void(A...)>> handler) {
        channel.Add(&notices, {}, std::move(handler));
        _unsubscribe.push_back([&channel, this] { channel.RemoveOwner(&notices); });
    }

    PlatformTempFolder data;
    PlatformTempFolder assets;
    PlatformLogCapture log;
    engine::World world;
    Services::ScriptedServices* services = nullptr;
    NoticeLog notices;
    // Set before starting to hear the game through this backend (a mixer rendered by the test)
    // instead of silence.
    std::unique_ptr<engine::AudioBackend> audioBackend;

private:
    void ListenToTable();
    void Boot(const content::LaunchOptions& options);
    void WriteFiles(const std::string& levelText, const PlayerStart& player);

    static std::string Word(const Card* card) { return card ? std::to_string(card->InstanceID) : "none"; }
    static std::string Word(const HandSlot* slot) { return slot ? std::to_string(slot->HandSlotPlace) : "none"; }
    static std::string Word(bool value) { return value ? "true" : "false"; }
    template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    static std::string Word(T value) {
        return std::to_string(static_cast<long long>(value));
    }
    template <class... A>
    static std::string Describe(const std::string& notice, A... args) {
        std::string line = notice;
        ((line += " " + Word(args)), ...);
        return line;
    }

    std::vector<std::function<void()>> _unsubscribe;
    bool _booted = false;
};

// The same game with no scene loaded, only the persistent managers: for cards made by hand.
class NoSceneFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartWithoutScene();
    }
};

// Angles compared as rotations: equal when they turn a card the same way.
inline bool SameRotation(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 0.99999f; }

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f);

}  // namespace game_test
