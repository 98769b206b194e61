/*
 * Plays the game inside a test. A start method writes the level and save files, boots the world
 * once through the game's own setup and opens a scene; the test then steps frames and feeds
 * pointer input at world or screen positions. Events of the table, the deck and the level's end
 * are turned into text lines in a notice log from SetUp on, and tests query that log by name. The
 * accessors for managers, slots and cards look up live objects, so they need a scene that holds
 * them.
 */
#include "tests/game/GameFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioSystem.h"
#include "engine/physics/PointerAt.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "game/cards/CardList.h"
#include "game/cards/DeckManager.h"
#include "game/cards/DiscardSlot.h"
#include "game/cards/HandSlotManager.h"
#include "game/cards/LevelManager.h"
#include "game/cards/WildCardSlot.h"
#include "game/core/CoreManager.h"
#include "game/core/InputManager.h"
#include "game/ui/ingame/texts/LevelFailReasonTmp.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/CardManagerEvents.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/DeckManagerEvents.h"
#include "game/core/events/DiscardEvents.h"
#include "game/core/events/HandSlotManagerEvents.h"
#include "game/core/events/LevelEndingAnimManagerEvents.h"
#include "game/progress/PlayerManager.h"
#include "game/ui/ingame/InGameUIManager.h"

namespace game_test {

// Five columns 3.5 apart, from x = -7 to x = 7, in rows 5 apart that start at y = 6. Index 7 is
// column 2 of row 1, which gives (0, 11).
glm::vec2 TableSpot(size_t index) {
    return {-7.0f + 3.5f * static_cast<float>(index % 5), 6.0f + 5.0f * static_cast<float>(index / 5)};
}

// The card for types[i] lies at TableSpot(i), so a test can find it again by passing the same spot
// to TableCardAt.
std::vector<TableCard> TableOf(const std::vector<int>& types) {
    std::vector<TableCard> table;
    for (size_t i = 0; i < types.size(); ++i) table.push_back({types[i], TableSpot(i)});
    return table;
}

std::string LevelText(int deckSize, const std::vector<TableCard>& table, int levelIndex) {
    // The array is made up front so that an empty table still writes an empty Cards list instead
    // of leaving the key out.
    nlohmann::json level{{"LevelIndex", levelIndex}, {"DeckSize", deckSize}, {"Cards", nlohmann::json::array()}};
    for (const TableCard& c : table)
        level["Cards"].push_back({{"TypeID", c.TypeID},
                                  {"LayerZ", c.LayerZ},
                                  {"InitPos", {{"x", c.At.x}, {"y", c.At.y}, {"z", 0.0f}}},
                                  {"InitRot", {{"x", 0.0f}, {"y", 0.0f}, {"z", c.TiltZ}}},
                                  {"IsEditorInstantiated", false},
                                  {"IsWildCard", c.IsWildCard},
                                  {"FrozenCount", c.FrozenCount},
                                  {"RemainingMoves", 0}});
    return level.dump(2);
}

// --- the notices

namespace {
// Matches the whole line or a prefix that ends at a space. "Merged 2" therefore matches "Merged 2
// 5" but not "Merged 24", and "Opened" does not match "FrozenOpened".
bool IsNotice(const std::string& line, const std::string& notice) { return line == notice || line.rfind(notice + " ", 0) == 0; }
}  // namespace

size_t NoticeLog::Count(const std::string& notice) const {
    return static_cast<size_t>(std::count_if(_heard.begin(), _heard.end(), [&](const Heard& h) { return IsNotice(h.Line, notice); }));
}

// Keeps the lines in the order heard, and a line that fits several of the notices is kept once.
std::vector<std::string> NoticeLog::Only(const std::vector<std::string>& notices) const {
    std::vector<std::string> kept;
    for (const Heard& h : _heard)
        if (std::any_of(notices.begin(), notices.end(), [&](const std::string& notice) { return IsNotice(h.Line, notice); }))
            kept.push_back(h.Line);
    return kept;
}

std::vector<std::string> NoticeLog::Lines() const {
    std::vector<std::string> lines;
    for (const Heard& h : _heard) lines.push_back(h.Line);
    return lines;
}

std::vector<std::string> NoticeLog::Names(const std::vector<std::string>& only) const {
    std::vector<std::string> names;
    for (const Heard& h : _heard) {
        // With no space in the line, find gives npos and substr takes the whole line as the name.
        std::string name = h.Line.substr(0, h.Line.find(' '));
        // An empty filter lets every name through. Unlike IsNotice, the filter compares the bare
        // name, so an entry with arguments in it would match nothing.
        if (only.empty() || std::find(only.begin(), only.end(), name) != only.end()) names.push_back(std::move(name));
    }
    return names;
}

std::vector<float> NoticeLog::TimesOf(const std::string& notice) const {
    std::vector<float> times;
    for (const Heard& h : _heard)
        if (IsNotice(h.Line, notice)) times.push_back(h.At);
    return times;
}

// --- starting

void GameFixture::SetUp() {
    // The pointer is kept so that the start methods can set the group on the scripted services
    // before the game boots.
    services = &Services::ServiceProvider::Install<Services::ScriptedServices>();
    // Listening starts before anything boots, so events raised while the game starts are in the
    // log too.
    ListenToTable();
}

void GameFixture::TearDown() {
    // The events are static and outlive the fixture, so its listeners have to leave before it is
    // destroyed.
    for (auto& leave : _unsubscribe) leave();
    _unsubscribe.clear();
    // Also static; put back to 0 so that the next test does not inherit a level number.
    Cards::LevelManager::LevelOverride = 0;
    Services::ServiceProvider::Uninstall();
}

// Has to run before GameSetup::Start, which opens the scene. Each stream is a temporary that
// closes at the end of its statement, so the files are complete on disk when this returns.
void GameFixture::WriteFiles(const std::string& levelText, const PlayerStart& player) {
    std::ofstream(data / "Player.sav") << nlohmann::json{{"PlayerDataVersion", 1},
                                                         {"CurrentLevel", LevelNumber},
                                                         {"Gold", player.Gold},
                                                         {"WildCards", player.WildCards},
                                                         {"Discards", player.Discards},
                                                         {"TotalLevelsPlayed", player.TotalLevelsPlayed},
                                                         {"CurrentLivingRoom", player.CurrentLivingRoom}}
                                              .dump();
    std::ofstream(data / "Tutorial.sav") << nlohmann::json{{"PlayerDataVersion", 1},
                                                           {"IsFirstWildCardGiven", player.WildCardHintShown},
                                                           {"IsFirst2048Given", player.First2048HintShown}}
                                                .dump();
    WriteLevel(LevelNumber, levelText);
}

// Shared by all the start methods, and allowed once a test: a second start fails the assertion
// before it touches the world.
void GameFixture::Boot(const content::LaunchOptions& options) {
    ASSERT_FALSE(_booted) << "the game starts once a test";
    _booted = true;
    content::GameSetup::PreparePlatform(options);
    // The world takes ownership of the backend and the fixture's pointer is empty afterwards. A
    // test that wants sound has to set it before starting.
    if (audioBackend) world.AddSystem(std::make_unique<engine::AudioSystem>(std::move(audioBackend)));
    content::GameSetup::AddSystems(world, false);
}

namespace {
// Leaves the first scene and the level to the caller; StartWithoutScene sets neither.
content::LaunchOptions OptionsFor(const std::string& data, const std::string& assets, uint64_t seed) {
    content::LaunchOptions options;
    options.DataDir = data;
    options.AssetsDir = assets;
    options.Seed = seed;
    options.LocalServices = false;
    return options;
}
}  // namespace

// The save file, the level file and the options all use LevelNumber, so the saved current level is
// the one that was just written.
void GameFixture::Start(int deckSize, const std::vector<TableCard>& table, const PlayerStart& player, int group,
                        const std::string& scene) {
    services->Group = group;
    WriteFiles(LevelText(deckSize, table, LevelNumber), player);
    content::LaunchOptions options = OptionsFor(data.Path(), assets.Path(), Seed);
    options.FirstScene = scene;
    options.Level = LevelNumber;
    Boot(options);
    ASSERT_TRUE(content::GameSetup::Start(world, options));
}

// Takes the same path as Start, but writes the level text exactly as given, so a test can try text
// that LevelText would not produce.
void GameFixture::StartWithLevelText(const std::string& levelText, const PlayerStart& player, int group) {
    services->Group = group;
    WriteFiles(levelText, player);
    content::LaunchOptions options = OptionsFor(data.Path(), assets.Path(), Seed);
    options.FirstScene = "InGame";
    options.Level = LevelNumber;
    Boot(options);
    ASSERT_TRUE(content::GameSetup::Start(world, options));
}

void GameFixture::StartAndDeal(int deckSize, const std::vector<TableCard>& table, const PlayerStart& player, int group) {
    Start(deckSize, table, player, group);
    Deal();
}

void GameFixture::Deal() {
    bool dealt = false;
    // The owner and the id together name this listener, and Remove below must pass the same pair.
    // The listener writes to a local flag, so it is removed before the assertion can leave the
    // method.
    Cards::Events::CardManagerEvents::OnCardDeliveringFinished.Add(&notices, {{0xDE, 0xA1}}, [&] { dealt = true; });
    const bool ended = RunUntil([&] { return dealt; }, 10.0f);
    Cards::Events::CardManagerEvents::OnCardDeliveringFinished.Remove(&notices, {{0xDE, 0xA1}});
    ASSERT_TRUE(ended) << "the deal never ended";
    // Half a second more is played after the finish notice before the test makes its first move.
    Run(0.5f);
}

// Registers the content and runs the step before scene loading directly, then plays one frame. No
// save or level file is written; the levels folder exists but gets no file here.
void GameFixture::StartWithoutScene() {
    std::filesystem::create_directories(assets / "SavedLevels");
    Boot(OptionsFor(data.Path(), assets.Path(), Seed));
    content::GameSetup::RegisterContent();
    ASSERT_TRUE(Core::CoreManager::BeforeSceneLoad());
    Frame();
}

// --- the clock

void GameFixture::Run(float seconds) {
    // Rounds up and adds one frame, so at least the asked time passes in spite of float rounding.
    // With a Dt of 0.02, Run(0.05) plays 3 + 1 = 4 frames, and Run(0) still plays one.
    for (int i = 0, n = static_cast<int>(std::ceil(seconds / Dt)) + 1; i < n; ++i) Frame();
}

// The condition is tested before each frame, so one that already holds costs no frame. It is asked
// once more at the end, which catches a change made by the last frame; it must therefore bear
// being called repeatedly.
bool GameFixture::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (int i = 0, n = static_cast<int>(std::ceil(seconds / Dt)); i < n && !condition(); ++i) Frame();
    return condition();
}

// --- the player's hands

void GameFixture::Press(const glm::vec3& at) { PressScreen(engine::PointerAt(at)); }
// Turns the world position into a screen position at the time of the call, then plays a frame so
// that the game sees the pointer there.
void GameFixture::MoveTo(const glm::vec3& at) {
    world.GetInput().MovePointer(engine::PointerAt(at));
    Frame();
}
void GameFixture::Release(const glm::vec3& at) { ReleaseScreen(engine::PointerAt(at)); }
// Takes two frames, because press and release each play one.
void GameFixture::Tap(const glm::vec3& at) {
    Press(at);
    Release(at);
}
// The frame after the press keeps it apart from the release; otherwise both would reach the game
// in the same frame.
void GameFixture::PressScreen(glm::vec2 screen) {
    world.GetInput().PressPointer(screen);
    Frame();
}
void GameFixture::ReleaseScreen(glm::vec2 screen) {
    world.GetInput().ReleasePointer(screen);
    Frame();
}
// Four frames: press, halfway, target, release. The game sees the pointer move while held down
// before it is let go.
void GameFixture::Drag(const glm::vec3& from, const glm::vec3& to) {
    Press(from);
    MoveTo(glm::mix(from, to, 0.5f));
    MoveTo(to);
    Release(to);
}
// The card's position is read once, before the press, so the path does not change if the card
// moves during the drag.
void GameFixture::Drag(Card& card, const glm::vec3& to) { Drag(card.MyTransform->Position(), to); }
void GameFixture::Drag(Card& card, const HandSlot& slot) { Drag(card, slot.MyTransform->Position()); }
void GameFixture::DragToSlot(Card& card, int slotIndex) { Drag(card, Slot(slotIndex)); }
// The point is half a deck width along the deck's own x axis from its origin, so the tap follows
// the deck wherever it is placed or turned.
void GameFixture::TapDeck() { Tap(Deck().GetTransform().TransformPoint({Cards::DeckManager::DeckWidth / 2, 0.0f, 0.0f})); }

// Goes through the pointer like a player's click. The position is read once, so press and release
// hit the same spot even if the button moves in between.
void GameFixture::Click(engine::SceneObject* button) {
    ASSERT_NE(button, nullptr);
    auto* rect = button->GetComponent<engine::UIRect>();
    ASSERT_NE(rect, nullptr) << button->Name;
    const glm::vec2 at = rect->ScreenPosition();
    PressScreen(at);
    ReleaseScreen(at);
}
void GameFixture::Click(const std::string& buttonName) { Click(world.FindObject(buttonName)); }

// --- the scene

Core::PlayerManager& GameFixture::PlayerManager() { return *Core::PlayerManager::Instance; }
Core::InputManager& GameFixture::Gate() { return *Core::InputManager::Instance; }
// Also false while there is no input manager, so it can be polled before the scene is up.
bool GameFixture::CanInput() const { return Core::InputManager::Instance && Core::InputManager::Instance->CanInput(); }
HandSlot& GameFixture::Slot(int index) { return *Cards::HandSlotManager::Instance->MyHandSlots.at(index); }
glm::vec3 GameFixture::SlotAt(int index) { return Slot(index).GetTransform().Position(); }
Cards::DeckManager& GameFixture::Deck() { return *world.FindObjectOfType<Cards::DeckManager>(); }
Cards::WildCardSlot& GameFixture::WildSlot() { return *world.FindObjectOfType<Cards::WildCardSlot>(); }
Cards::DiscardSlot& GameFixture::Discard() { return *world.FindObjectOfType<Cards::DiscardSlot>(); }
UI::InGame::InGameUIManager& GameFixture::Screens() { return *world.FindObjectOfType<UI::InGame::InGameUIManager>(); }
// Searches inactive children as well, so the text can be read while the screen is hidden. A
// missing screen, component or label gives the placeholder text, which a comparison in a test then
// shows.
std::string GameFixture::FailReasonShown() {
    engine::SceneObject* screen = Screens().GetFailScreen();
    auto* reason = screen ? screen->GetComponentInChildren<UI::InGame::Texts::LevelFailReasonTmp>(true) : nullptr;
    auto* label = reason ? reason->GetObject().GetComponent<engine::UIText>() : nullptr;
    return label ? label->Text : "(no reason on the fail screen)";
}
const Cards::CardList& GameFixture::Catalogue() { return *Cards::CardList::Instance; }

engine::SceneObject& GameFixture::Object(const std::string& name) {
    engine::SceneObject* object = world.FindObject(name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
}

// Looks for the place where the card was first laid, not where it is now, so a card in motion is
// still found. The small tolerance absorbs float rounding on the way through the level file. If
// several table cards share the spot, the first one found is returned.
Card& GameFixture::TableCardAt(glm::vec2 at) {
    for (Card* card : world.FindObjectsOfType<Card>())
        if (card->ThisCardPlace == CardPlace::InTable && glm::distance(glm::vec2(card->InitPos), at) < 0.01f) return *card;
    ADD_FAILURE() << "no table card at " << at.x << ", " << at.y;
    return *world.FindObjectOfType<Card>();
}

// Like TableCardAt but without the check on its place, so it also finds a card that has since
// moved to the hand.
Card& GameFixture::CardAt(glm::vec2 at) {
    for (Card* card : world.FindObjectsOfType<Card>())
        if (glm::distance(glm::vec2(card->InitPos), at) < 0.01f) return *card;
    ADD_FAILURE() << "no card was made at " << at.x << ", " << at.y;
    return *world.FindObjectOfType<Card>();
}

// These are plain pointers: a card destroyed later is freed at the end of its frame, so do not
// keep the list across steps that may destroy cards.
std::vector<Card*> GameFixture::TableCards() {
    std::vector<Card*> cards;
    for (Card* card : world.FindObjectsOfType<Card>())
        if (card->ThisCardPlace == CardPlace::InTable) cards.push_back(card);
    return cards;
}

// An object counts as shown only if its parents are active too; a handle to a destroyed object
// gives false.
bool GameFixture::Shown(const engine::Ref<engine::SceneObject>& object) const { return object && object->IsActiveInHierarchy(); }
bool GameFixture::Shown(const std::string& name) const {
    engine::SceneObject* object = world.FindObject(name);
    return object && object->IsActiveInHierarchy();
}

// Reads the file afresh on each call, so it shows what the game has written to disk and not what
// it holds in memory. The parser throws if the file is missing or is not JSON.
nlohmann::json GameFixture::SavedPlayer() const {
    std::ifstream in(data / "Player.sav");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// Sound effects are told from other sources by the name of their temporary object. A source counts
// for as long as that object is active in the world.
size_t GameFixture::EffectsPlaying(const engine::AudioClipPtr& clip) const {
    size_t n = 0;
    for (auto* source : world.FindObjectsOfType<engine::AudioSource>())
        n += source->GetObject().Name == Core::SoundManager::TempAudioName && source->Clip == clip;
    return n;
}

bool GameFixture::MusicPlaying() const {
    const engine::AudioSource* music = Core::SoundManager::Instance->MusicSource();
    return music && music->IsPlaying();
}

// A card that has been destroyed gives -1 in its place, so the result keeps the length and order
// of the input.
std::vector<int> GameFixture::TypesOf(const std::vector<engine::Ref<Card>>& cards) {
    std::vector<int> types;
    for (const auto& card : cards) types.push_back(card ? card->TypeID : -1);
    return types;
}

// --- cards made by hand

Card& GameFixture::MakeCard(const char* templatePath) {
    engine::SceneObject* object = world.Instantiate(templatePath);
    EXPECT_NE(object, nullptr) << templatePath;
    return *object->GetComponent<Card>();
}

Card& GameFixture::OpenCardAt(int typeID, glm::vec2 position, int layerZ, const char* templatePath) {
    Card& card = MakeCard(templatePath);
    card.MyTransform->SetPosition({position, 0.0f});
    card.CreateSpecificCard(typeID, CardPlace::InTable, false, layerZ);
    return card;
}

// The card's own creation call puts it in the slot, in contrast to PutInSlot, which links a card
// that already exists.
Card& GameFixture::CardInSlot(int typeID, int slotIndex) {
    Card& card = MakeCard();
    card.CreateSpecificCard(typeID, &Slot(slotIndex), CardPlace::InHand, false, 1);
    return card;
}

HandSlot& GameFixture::MakeHandSlot(int place) {
    // Inside a build activation waits for EndBuild, so the slot has its place number before it is
    // activated.
    world.BeginBuild();
    auto& slot = world.CreateObject("HandSlot" + std::to_string(place)).AddComponent<HandSlot>();
    slot.HandSlotPlace = place;
    world.EndBuild();
    return slot;
}

// Links both sides: the card names its slot and the slot takes the card. The card's fields are set
// first, so whatever InsertCard triggers already finds it in the hand.
void GameFixture::PutInSlot(Card& card, HandSlot& slot) {
    card.ThisCardPlace = CardPlace::InHand;
    card.MyHandSlot = &slot;
    slot.InsertCard(&card);
}

// Creating the folder again is harmless, so this works before or after a start. Number 7 becomes
// SavedLevels/Level7.json, and binary mode keeps the text's line ends as given.
void GameFixture::WriteLevel(int number, const std::string& text) {
    std::filesystem::create_directories(assets / "SavedLevels");
    std::ofstream(assets / ("SavedLevels/Level" + std::to_string(number) + ".json"), std::ios::binary) << text;
}

// --- listening

void GameFixture::ListenToTable() {
    using namespace Cards::Events;
    using Core::Events::CoreEvents;
    // Tests look for these names in the log. A name must not contain a space, because Names cuts
    // each line at its first space.
    Listen(CoreEvents::OnMouseDownOnCard, "MouseDown");
    Listen(CoreEvents::OnMouseUpOnCard, "MouseUp");
    Listen(CoreEvents::OnLevelStarted, "LevelStarted");
    Listen(CoreEvents::OnLevelFail, "LevelFail");
    Listen(CoreEvents::OnLevelSuccess, "LevelSuccess");
    Listen(CoreEvents::StartLevelSuccessAnims, "SuccessAnims");
    Listen(CoreEvents::OnInGameRewardedADStarted, "AdStarted");
    Listen(CoreEvents::OnInGameRewardedADFinished, "AdFinished");
    Listen(CardEvents::OnCardUsedFromTable, "UsedFromTable");
    Listen(CardEvents::OnCardUsedFromDeck, "UsedFromDeck");
    Listen(CardEvents::OnCardUsedFromWildCardSlot, "UsedFromWildCardSlot");
    Listen(CardEvents::OnCardPutInHandSlot, "PutInHandSlot");
    Listen(CardEvents::OnCardDestroyed, "Destroyed");
    Listen(CardEvents::OnCardOpened, "Opened");
    Listen(CardEvents::OnFrozenCardOpened, "FrozenOpened");
    Listen(CardEvents::OnCardClosed, "Closed");
    Listen(CardEvents::OnWildCardOpened, "WildCardOpened");
    Listen(CardEvents::OnCardsMerged, "Merged");
    Listen(CardEvents::OnPreCardComplete, "PreComplete");
    Listen(CardEvents::OnDeckCardStartedOpening, "DeckStarted");
    Listen(CardEvents::OnDeckCardCompletedOpening, "DeckCompleted");
    Listen(HandSlotManagerEvents::OnHandSlotEmptied, "SlotEmptied");
    Listen(HandSlotManagerEvents::OnHandSlotFilled, "SlotFilled");
    Listen(HandSlotManagerEvents::OnAreAllHandSlotsFull, "AllSlotsFull");
    Listen(DiscardEvents::OnCardDiscarded, "Discarded");
    Listen(CardManagerEvents::OnCardDeliveringFinished, "DealFinished");
    Listen(CardManagerEvents::OnNoCardLeftInTable, "NoCardLeft");
    Listen(DeckManagerEvents::OnNewCardOpenedFromDeck, "DeckOpened");
    Listen(DeckManagerEvents::OnCardCoinConvertingFinished, "Converted");
    Listen(CardEvents::OnCardConvertedToCoins, "Coins");
    Listen(Core::Events::LevelEndingAnimManagerEvents::StartConvertingDeckCards, "Converting");
    Listen(Core::Events::LevelEndingAnimManagerEvents::OnAllEndingAnimsFinished, "AllFinished");
}

// Each axis is checked by itself, so a failure tells which one is off. The distance may exceed the
// tolerance: at 0.01, an error of 0.009 on all three axes passes, though the points are about
// 0.016 apart.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace game_test
