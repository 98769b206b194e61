/*
 * Builds a running game without a level scene, in which tests make cards, hand slots and level
 * files by hand and move time on in fixed steps. SetUp brings up services, platform, systems,
 * content and managers in that order, runs one frame and then adds the notice log. What the cards
 * do reaches the log through the game's static channels as lines of text. The services and the
 * level override are static as well and outlive a test, so TearDown puts them back.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/GameSetup.h"
#include "content/cards/CardTemplates.h"
#include "engine/PlatformLogCapture.h"
#include "engine/PlatformTempFolder.h"
#include "engine/core/World.h"
#include "game/cards/Card.h"
#include "game/cards/CardList.h"
#include "game/cards/HandSlot.h"
#include "game/cards/LevelData.h"
#include "game/cards/LevelManager.h"
#include "game/core/CoreManager.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/CardInternalEvents.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/HandSlotManagerEvents.h"
#include "services/ScriptedServices.h"

namespace cards_test {

using Cards::Card;
using Cards::CardPlace;

constexpr float Dt = 1.0f / 60;

// Writes down every card notice while it is active, as "<notice> <instance id>".
class CardNoticeLog : public engine::Component {
public:
    // Notices without a card add a line here but nothing to PlacesSeen, so the indices of the two
    // lists can part. After "DeckStarted" and "Opened 7" the place of card 7 is at index 0, its
    // line at index 1.
    std::vector<std::string> Lines;
    std::vector<CardPlace> PlacesSeen;  // the named card's place as each card notice arrived

    void Clear() {
        Lines.clear();
        PlacesSeen.clear();
    }
    // Counts lines equal to the notice or starting with it and a space. "Opened" counts "Opened 7"
    // but not "FrozenOpened 7", and "Closed 1" does not count "Closed 12".
    size_t Count(const std::string& notice) const {
        size_t n = 0;
        for (const auto& line : Lines)
            if (line.rfind(notice + " ", 0) == 0 || line == notice) ++n;
        return n;
    }

protected:
    // The component is the owner of its subscriptions, which is what lets OnDeactivate drop them
    // with RemoveOwner.
    void OnActivate() override {
        using Cards::Events::CardEvents;
        CardEvents::OnCardUsedFromTable.AddListener(this, &CardNoticeLog::UsedFromTable);
        CardEvents::OnCardUsedFromDeck.AddListener(this, &CardNoticeLog::UsedFromDeck);
        CardEvents::OnCardUsedFromWildCardSlot.AddListener(this, &CardNoticeLog::UsedFromWildCardSlot);
        CardEvents::OnCardPutInHandSlot.AddListener(this, &CardNoticeLog::PutInHandSlot);
        CardEvents::OnCardDestroyed.AddListener(this, &CardNoticeLog::Destroyed);
        CardEvents::OnCardOpened.AddListener(this, &CardNoticeLog::Opened);
        CardEvents::OnFrozenCardOpened.AddListener(this, &CardNoticeLog::FrozenOpened);
        CardEvents::OnCardClosed.AddListener(this, &CardNoticeLog::Closed);
        CardEvents::OnWildCardOpened.AddListener(this, &CardNoticeLog::WildCardOpened);
        CardEvents::OnPreCardComplete.AddListener(this, &CardNoticeLog::PreComplete);
        CardEvents::OnDeckCardStartedOpening.AddListener(this, &CardNoticeLog::DeckStarted);
        CardEvents::OnDeckCardCompletedOpening.AddListener(this, &CardNoticeLog::DeckCompleted);
        Core::Events::CoreEvents::OnLevelStarted.AddListener(this, &CardNoticeLog::LevelStarted);
        Core::Events::CoreEvents::OnLevelFail.AddListener(this, &CardNoticeLog::LevelFail);
        Core::Events::CoreEvents::OnLevelSuccess.AddListener(this, &CardNoticeLog::LevelSuccess);
        Core::Events::CoreEvents::StartLevelSuccessAnims.AddListener(this, &CardNoticeLog::SuccessAnims);
        Cards::Events::HandSlotManagerEvents::OnHandSlotEmptied.AddListener(this, &CardNoticeLog::SlotEmptied);
    }
    // The channels are static and live longer than this component, so a channel added in
    // OnActivate needs its counterpart here.
    void OnDeactivate() override {
        using Cards::Events::CardEvents;
        CardEvents::OnCardUsedFromTable.RemoveOwner(this);
        CardEvents::OnCardUsedFromDeck.RemoveOwner(this);
        CardEvents::OnCardUsedFromWildCardSlot.RemoveOwner(this);
        CardEvents::OnCardPutInHandSlot.RemoveOwner(this);
        CardEvents::OnCardDestroyed.RemoveOwner(this);
        CardEvents::OnCardOpened.RemoveOwner(this);
        CardEvents::OnFrozenCardOpened.RemoveOwner(this);
        CardEvents::OnCardClosed.RemoveOwner(this);
        CardEvents::OnWildCardOpened.RemoveOwner(this);
        CardEvents::OnPreCardComplete.RemoveOwner(this);
        CardEvents::OnDeckCardStartedOpening.RemoveOwner(this);
        CardEvents::OnDeckCardCompletedOpening.RemoveOwner(this);
        Core::Events::CoreEvents::OnLevelStarted.RemoveOwner(this);
        Core::Events::CoreEvents::OnLevelFail.RemoveOwner(this);
        Core::Events::CoreEvents::OnLevelSuccess.RemoveOwner(this);
        Core::Events::CoreEvents::StartLevelSuccessAnims.RemoveOwner(this);
        Cards::Events::HandSlotManagerEvents::OnHandSlotEmptied.RemoveOwner(this);
    }

private:
    // Copies the id and the place while the notice is being raised. The place may change right
    // afterwards and the card may be destroyed, yet the entry stays true. The card must not be
    // null.
    void Note(const std::string& notice, const Card* card) {
        Lines.push_back(notice + " " + std::to_string(card->InstanceID));
        PlacesSeen.push_back(card->ThisCardPlace);
    }
    void UsedFromTable(Card* c) { Note("UsedFromTable", c); }
    void UsedFromDeck(Card* c) { Note("UsedFromDeck", c); }
    void UsedFromWildCardSlot(Card* c) { Note("UsedFromWildCardSlot", c); }
    void PutInHandSlot(Card* c) { Note("PutInHandSlot", c); }
    void Destroyed(Card* c) { Note("Destroyed", c); }
    void Opened(Card* c) { Note("Opened", c); }
    void FrozenOpened(Card* c) { Note("FrozenOpened", c); }
    void Closed(Card* c) { Note("Closed", c); }
    void WildCardOpened(Card* c) { Note("WildCardOpened", c); }
    void PreComplete(Card* c) { Note("PreComplete", c); }
    void DeckStarted() { Lines.push_back("DeckStarted"); }
    void DeckCompleted() { Lines.push_back("DeckCompleted"); }
    void LevelStarted() { Lines.push_back("LevelStarted"); }
    void LevelFail() { Lines.push_back("LevelFail"); }
    void LevelSuccess() { Lines.push_back("LevelSuccess"); }
    void SuccessAnims() { Lines.push_back("SuccessAnims"); }
    // The slot is left out of the line, so the log tells how often a slot was emptied but not
    // which one.
    void SlotEmptied(Cards::HandSlot*) { Lines.push_back("SlotEmptied"); }
};

// A headless game put together the way start-up does it: a temporary data folder and assets
// folder, a seeded random source, the scripted services, the engine systems and the persistent
// managers, with the catalogue of group 1 picked before the first frame.
class CardTableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        services = &Services::ServiceProvider::Install<Services::ScriptedServices>();
        // WriteLevel opens its file inside this folder, and opening a file does not create
        // folders.
        std::filesystem::create_directories(assets / "SavedLevels");
        content::LaunchOptions options;
        options.DataDir = data.Path();
        options.AssetsDir = assets.Path();
        // A fixed seed gives the same random draws in each run, so results can be repeated.
        options.Seed = 20480;
        options.LocalServices = false;
        content::GameSetup::PreparePlatform(options);
        content::GameSetup::AddSystems(world, false);
        content::GameSetup::RegisterContent();
        // A failure here leaves SetUp early with notices still null; the test framework then skips
        // the test body but still calls TearDown.
        ASSERT_TRUE(Core::CoreManager::BeforeSceneLoad());
        Frame();
        // Added after the first frame, so whatever the managers raise while starting is not in the
        // log.
        notices = &world.CreateObject("NoticeLog").AddComponent<CardNoticeLog>();
    }
    void TearDown() override {
        // A static value: left set, it would carry over into the next test of the same process.
        Cards::LevelManager::LevelOverride = 0;
        Services::ServiceProvider::Uninstall();
    }

    void Frame() { world.Step(Dt); }
    // Plays on for the time and one frame more, so whatever ends at that moment has ended.
    void Run(float seconds) {
        // Rounds up to whole frames and adds one: 0.04 s is 2.4 frames, so 3 and then 4 are
        // played. Zero seconds still plays one frame.
        for (int i = 0, n = static_cast<int>(std::ceil(seconds / Dt)) + 1; i < n; ++i) Frame();
    }

    Card& MakeCard(const char* templatePath = content::CardTemplates::Card) {
        engine::SceneObject* object = world.Instantiate(templatePath);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used
        // in a function that returns a reference. The path must name a template with a Card on it.
        EXPECT_NE(object, nullptr) << templatePath;
        return *object->GetComponent<Card>();
    }
    // A card of the type resting face up at the position, on its layer.
    Card& OpenCardAt(int typeID, glm::vec2 position, int layerZ, const char* templatePath = content::CardTemplates::Card) {
        Card& card = MakeCard(templatePath);
        // Set before the card is created, which records its resting place from it. The z of 0 does
        // not matter, as the layer decides the depth.
        card.MyTransform->SetPosition({position, 0.0f});
        card.CreateSpecificCard(typeID, CardPlace::InTable, false, layerZ);
        return card;
    }

    // An empty hand slot of the row.
    Cards::HandSlot& MakeHandSlot(int place) {
        world.BeginBuild();
        auto& slot = world.CreateObject("HandSlot" + std::to_string(place)).AddComponent<Cards::HandSlot>();
        // Given before EndBuild, so the slot already knows its place when the build is closed.
        slot.HandSlotPlace = place;
        world.EndBuild();
        return slot;
    }
    // The card lies in the slot, as a drop leaves it.
    static void PutInSlot(Card& card, Cards::HandSlot& slot) {
        // Written directly instead of through ChangeCardPlaceTo, so this step raises no notice
        // such as UsedFromTable. The link has two sides, the card's MyHandSlot and the slot's own
        // list, and both must be set; the card's comes first, so InsertCard meets a card that is
        // already in the hand.
        card.ThisCardPlace = CardPlace::InHand;
        card.MyHandSlot = &slot;
        slot.InsertCard(&card);
    }

    void WriteLevel(int number, const std::string& text) {
        // Number 7 becomes SavedLevels/Level7.json, and a file already there is replaced. The
        // stream is a temporary, so the file is closed and complete when the statement ends.
        // Binary mode keeps the line ends exactly as the test wrote them.
        std::ofstream(assets / ("SavedLevels/Level" + std::to_string(number) + ".json"), std::ios::binary) << text;
    }

    // Valid once SetUp has brought up the managers, since the instance is dereferenced without a
    // check.
    static const Cards::CardList& Catalogue() { return *Cards::CardList::Instance; }

    // Members are destroyed in reverse order, so the world goes before the two folders and its
    // files are there to the end.
    PlatformTempFolder data;
    PlatformTempFolder assets;
    engine::World world;
    Services::ScriptedServices* services = nullptr;
    // Owned by the world through its object, not by the fixture.
    CardNoticeLog* notices = nullptr;
};

// Angles compared as rotations: equal when they turn a card the same way.
inline bool SameRotation(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 0.99999f; }

// Checks the axes one by one without stopping, so a failure shows each axis that is off.
inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace cards_test
