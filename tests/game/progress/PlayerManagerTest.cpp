/*
 * Checks how the player manager changes, saves and announces the player's gold, helpers, level and
 * room records. A listener component in the same world writes down each announcement in order, and
 * for gold also what the save file held at that moment, so the tests can tell that saving comes
 * before announcing. Most tests change the state by a direct call or a game event, then compare
 * the manager, the listener's list and the saved json. Rooms and slots are the fakes from the
 * fixture, passed by address.
 */
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "game/core/events/CardEvents.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/MainMenuEvents.h"
#include "game/progress/PlayerData.h"
#include "tests/game/progress/ProgressFixture.h"

namespace progress_test {
namespace {

using Core::Events::CoreEvents;
using Core::SavingSystems::ItemData;
using Core::SavingSystems::LivingRoomData;
using Core::SavingSystems::PlayerData;

// Hears what the player manager announces, in order, and what the file held at that moment.
struct Announcements : engine::Component {
    std::vector<std::string> Heard;
    // Must be set before the gold channel first fires, because calling an empty std::function
    // throws.
    std::function<std::string()> FileGold;  // gold in the file when the gold channel fires

    void Gold(int gold) { Heard.push_back("gold " + std::to_string(gold) + " file " + FileGold()); }
    void WildCards(int count) { Heard.push_back("wild cards " + std::to_string(count)); }
    void WildCardAdded(int count) { Heard.push_back("wild cards added " + std::to_string(count)); }
    void Discards(int count) { Heard.push_back("discards " + std::to_string(count)); }
    // Reads the level while the notice is being delivered, which shows whether the manager has
    // already moved on.
    void PreLevelUp() { Heard.push_back("pre level up " + std::to_string(Core::PlayerManager::Instance->GetCurrentLevel())); }
    void PlayerItems() { Heard.push_back("load player items"); }
    void DefaultItems() { Heard.push_back("load default items"); }
    void RoomLoaded() { Heard.push_back("room loaded"); }

protected:
    // Subscribing and unsubscribing go through one list, so a channel added there is handled in
    // both directions. The channels do not belong to a world, so a listener that stayed registered
    // could be called after its object is gone.
    void OnActivate() override { Subscribe(true); }
    void OnDeactivate() override { Subscribe(false); }

private:
    // A template because the channels carry different arguments: some pass an int, others nothing
    // or a room. Removal needs the same object and method that were added.
    template <class Channel, class Method>
    void Follow(Channel& channel, Method method, bool on) {
        if (on) channel.AddListener(this, method);
        else channel.RemoveListener(this, method);
    }
    void Subscribe(bool on) {
        Follow(CoreEvents::OnPlayerGoldSet, &Announcements::Gold, on);
        Follow(CoreEvents::OnRemainingWildCardSet, &Announcements::WildCards, on);
        Follow(CoreEvents::OnWildCardAdded, &Announcements::WildCardAdded, on);
        Follow(CoreEvents::OnRemainingDiscardSet, &Announcements::Discards, on);
        Follow(CoreEvents::OnLevelSuccessPreLevelUp, &Announcements::PreLevelUp, on);
        Follow(CoreEvents::LoadPlayerItems, &Announcements::PlayerItems, on);
        Follow(CoreEvents::LoadDefaultItems, &Announcements::DefaultItems, on);
        Follow(CoreEvents::OnPlayerLivingRoomLoaded, &Announcements::RoomLoaded, on);
    }
};

class PlayerManagerTest : public ProgressFixture {
protected:
    // The manager starts before the listener exists, so announcements made during its start are
    // not in Heard.
    void SetUp() override {
        ProgressFixture::SetUp();
        Start();
        heard = &world.CreateObject("listener").AddComponent<Announcements>();
        // Gives "none" while no save exists, so a gold notice sent before the first save would
        // show up in the text.
        heard->FileGold = [this] { return SaveExists() ? std::to_string(SavedJson()["Gold"].get<int>()) : "none"; };
    }
    // Owned by the world; valid as long as the listener object lives.
    Announcements* heard = nullptr;
};

// Starting alone must not create a file; the first save comes with a change or with loading a room
// screen.
TEST_F(PlayerManagerTest, NewPlayerStartsWithTheStartingValuesAndWritesNothingYet) {
    auto& player = *Manager();
    EXPECT_EQ(player.CurrentLivingRoom, 1);
    EXPECT_EQ(player.GetCurrentLevel(), 1);
    EXPECT_EQ(player.GetTotalLevelsPlayed(), 1);
    EXPECT_EQ(player.GetGold(), 400);
    EXPECT_EQ(player.GetWildCards(), 0);
    EXPECT_EQ(player.GetDiscards(), 1);
    EXPECT_TRUE(player.GetItems().empty());
    EXPECT_FALSE(SaveExists());
}

TEST_F(PlayerManagerTest, ASecondManagerDestroysItselfAndTheFirstKeepsItsState) {
    auto& first = *Manager();
    first.SetGold(900);
    // Making a second manager from the template is enough to trigger its own destruction; the
    // instance pointer must still name the first.
    auto* second = world.Instantiate(Core::PlayerManager::TemplatePath);
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(Manager(), &first);
    // If both managers were listening, the room would go from 1 to 3 instead of 2.
    CoreEvents::OnRoomFinished.Invoke();  // heard once, by the first only
    EXPECT_EQ(first.CurrentLivingRoom, 2);
}

// One change to a stock of gold: the amount held before, the change and the amount expected after
// it.
struct StockCase {
    const char* Name;
    int Start;
    std::function<void(Core::PlayerManager&)> Change;
    int Expected;
};

class GoldCases : public PlayerManagerTest, public ::testing::WithParamInterface<StockCase> {};

TEST_P(GoldCases, StoreSafelySaveThenAnnounce) {
    auto& player = *Manager();
    player.SetGold(GetParam().Start);
    // Drops the announcement made by setting the start amount, so only the change under test is
    // counted.
    heard->Heard.clear();
    GetParam().Change(player);
    const std::string expected = std::to_string(GetParam().Expected);
    EXPECT_EQ(player.GetGold(), GetParam().Expected);
    // Exactly one announcement is expected, even where the amount stays the same, and the file
    // must already hold the new amount when it arrives.
    EXPECT_EQ(heard->Heard, (std::vector<std::string>{"gold " + expected + " file " + expected}));
}

// INT_MAX itself is refused and leaves the old amount. INT_MAX - 5 plus 100 would overflow, so the
// gold stays. Spending INT_MIN would mean adding 2147483648 to 50, which does not fit either, so
// 50 remains. The last case ignores the manager it is given and raises the table's coin event
// instead: 50 + 7 = 57.
INSTANTIATE_TEST_SUITE_P(
    PlayerManager, GoldCases,
    ::testing::Values(StockCase{"SetNegativeStoresZero", 50, [](auto& p) { p.SetGold(-10); }, 0},
                      StockCase{"SetLargestIntKeepsTheOldValue", 50, [](auto& p) { p.SetGold(INT_MAX); }, 50},
                      StockCase{"SetOtherwiseStoresTheAmount", 50, [](auto& p) { p.SetGold(12); }, 12},
                      StockCase{"Add", 50, [](auto& p) { p.AddGold(100); }, 150},
                      StockCase{"SpendingMoreThanHeldLeavesZero", 50, [](auto& p) { p.SpendGold(80); }, 0},
                      StockCase{"AddPastTheLargestIntKeepsTheGold", INT_MAX - 5, [](auto& p) { p.AddGold(100); }, INT_MAX - 5},
                      StockCase{"SpendingTheSmallestIntDoesNotWrap", 50, [](auto& p) { p.SpendGold(INT_MIN); }, 50},
                      StockCase{"CoinsFromTheTable", 50,
                                [](auto&) { Cards::Events::CardEvents::OnCardConvertedToCoins.Invoke(7); }, 57}),
    [](const auto& info) { return std::string(info.param.Name); });

// A new player has 0 wild cards and 1 discard, so both opening spends ask for more than is held
// and stop at 0.
TEST_F(PlayerManagerTest, WildCardsAndDiscardsStoreSafelyAndAnnounceTheirCount) {
    auto& player = *Manager();
    player.SpendWildCard(1);
    player.AddWildCard(1);
    player.AddWildCard(2);
    player.SpendDiscards(3);
    player.AddDiscards(2);
    player.SetDiscards(INT_MAX);
    // The "added" notice carries the amount gained, not the total: adding 2 to 1 announces 3 and
    // then 2. Setting the discards to INT_MAX is refused, yet the unchanged count of 2 is
    // announced again.
    EXPECT_EQ(heard->Heard, (std::vector<std::string>{"wild cards 0", "wild cards 1", "wild cards added 1", "wild cards 3",
                                                      "wild cards added 2", "discards 0", "discards 2", "discards 2"}));
    EXPECT_EQ(SavedJson()["WildCards"], 3);
    EXPECT_EQ(SavedJson()["Discards"], 2);
}

TEST_F(PlayerManagerTest, WinningAdvancesTheLevelFileAndRewindsAfterTheLast) {
    struct Case {
        int Level;
        int Next;
    };
    auto& player = *Manager();
    // Level 55 is the last one: winning it leads back to 12, while 54 still goes on to 55. The
    // total is separate and rises from 55 to 56 in all three cases.
    for (Case c : {Case{1, 2}, Case{54, 55}, Case{55, 12}}) {
        PlayerData data;
        data.CurrentLevel = c.Level;
        data.TotalLevelsPlayed = 55;
        // Replaces the whole player state, so no case depends on the one before it. The list is
        // cleared afterwards to leave out whatever loading announces.
        player.LoadPlayerFrom(data);
        heard->Heard.clear();
        CoreEvents::OnLevelSuccess.Invoke();
        EXPECT_EQ(player.GetCurrentLevel(), c.Next) << "from " << c.Level;
        EXPECT_EQ(player.GetTotalLevelsPlayed(), 56);
        EXPECT_EQ(SavedJson()["CurrentLevel"], c.Next);
        // Listeners of the pre-level-up notice still see the level that was won.
        EXPECT_EQ(heard->Heard, (std::vector<std::string>{"pre level up " + std::to_string(c.Level)}));
    }
}

// Finishing a room four times from room 1 stores 2, 3, 4 and then 4 again. The value 4 means that
// the third room is finished too, and as there is no fourth room to show, GetCurrentMetaGame stays
// at 3.
TEST_F(PlayerManagerTest, FinishingRoomsStopsAtFourAndTheRoomShownStopsAtThree) {
    auto& player = *Manager();
    EXPECT_EQ(player.GetCurrentMetaGame(), 1);
    std::vector<int> rooms, shown, saved;
    for (int finish = 0; finish < 4; ++finish) {
        CoreEvents::OnRoomFinished.Invoke();
        rooms.push_back(player.CurrentLivingRoom);
        shown.push_back(player.GetCurrentMetaGame());
        saved.push_back(SavedJson()["CurrentLivingRoom"]);
    }
    EXPECT_EQ(rooms, (std::vector<int>{2, 3, 4, 4}));
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 3, 3}));
    EXPECT_EQ(saved, (std::vector<int>{2, 3, 4, 4}));
}

// The first opening finds no record, so the room is told to load its defaults and its state is
// then recorded. The second finds that record and asks for the player's items instead. In both
// cases "room loaded" comes last.
TEST_F(PlayerManagerTest, ARoomOpenedTheFirstTimeGainsARecordAndIsRestoredAfterwards) {
    auto& player = *Manager();
    FakeRoom room{1, {FakeSlot{{11, 0, 0}}, FakeSlot{{12, 0, 0}}}};

    CoreEvents::OnNewLivingRoomAwoken.Invoke(room.Handle());
    EXPECT_EQ(heard->Heard, (std::vector<std::string>{"load default items", "room loaded"}));
    const std::vector<LivingRoomData> expected{LivingRoomData(1, {ItemData(11, 0, 0), ItemData(12, 0, 0)})};
    EXPECT_EQ(player.GetItems(), expected);
    EXPECT_EQ(SavedJson()["PlayerItems"].size(), 1u);

    heard->Heard.clear();
    CoreEvents::OnNewLivingRoomAwoken.Invoke(room.Handle());
    EXPECT_EQ(heard->Heard, (std::vector<std::string>{"load player items", "room loaded"}));
    // Opening the room again must not add a second record for it.
    EXPECT_EQ(player.GetItems(), expected);

    // A second room comes after the first, which stays.
    FakeRoom next{2, {FakeSlot{{21, 0, 0}}}};
    // The current room is moved on before the event, as records are looked up for the room the
    // player is in.
    player.CurrentLivingRoom = 2;
    CoreEvents::OnNewLivingRoomAwoken.Invoke(next.Handle());
    ASSERT_EQ(player.GetItems().size(), 2u);
    EXPECT_EQ(player.GetItems()[0].LivingRoomIndex, 1);
    EXPECT_EQ(player.GetItems()[1].LivingRoomIndex, 2);
}

// Follows one slot through a purchase and a later change of variant, then tries two cases that
// must leave the records alone.
TEST_F(PlayerManagerTest, PurchasesAndChoicesAreStoredInTheRecordOfTheRoomShown) {
    auto& player = *Manager();
    FakeRoom room{1, {FakeSlot{{11, 0, 0}}, FakeSlot{{12, 0, 0}}}};
    CoreEvents::OnNewLivingRoomAwoken.Invoke(room.Handle());

    // The fake slot is changed first, because the manager asks the reader for the slot's state
    // when the event arrives.
    room.Slots[1].State = ItemData(12, 1, 1202);
    Core::MainMenu::Events::MainMenuEvents::OnItemUpgraded.Invoke(room.Slots[1].Handle());
    EXPECT_EQ(player.GetCurrentRoomItem(12), ItemData(12, 1, 1202));
    EXPECT_EQ(SavedJson()["PlayerItems"][0]["ItemDatas"][1]["CurrentItemID"], 1202);

    // A choice changes the variant only, whatever level the slot reports.
    room.Slots[1].State = ItemData(12, 5, 1201);
    Core::MainMenu::Events::MainMenuEvents::OnItemSelected.Invoke(room.Slots[1].Handle());
    // The slot reports level 5, but the stored level stays 1 and only the item goes from 1202 to
    // 1201.
    EXPECT_EQ(player.GetCurrentRoomItem(12), ItemData(12, 1, 1201));
    EXPECT_EQ(SavedJson()["PlayerItems"][0]["ItemDatas"][1]["CurrentItemID"], 1201);

    // A slot without a record, and a room that is not the one shown, store nothing.
    FakeSlot stranger{{99, 3, 9901}};
    player.LevelUpItem(stranger.Handle());
    // Room 2 has no record yet. A purchase in it therefore has nowhere to go, and looking up item
    // 11 finds nothing although room 1 has such a record.
    player.CurrentLivingRoom = 2;
    player.LevelUpItem(room.Slots[0].Handle());
    EXPECT_FALSE(player.GetCurrentRoomItem(99));
    EXPECT_FALSE(player.GetCurrentRoomItem(11));
    player.CurrentLivingRoom = 1;
    EXPECT_EQ(player.GetCurrentRoomItem(11), ItemData(11, 0, 0));
}

TEST_F(PlayerManagerTest, CurrentRoomItemIsNothingWithoutRecords) {
    EXPECT_FALSE(Manager()->GetCurrentRoomItem(11));
}

TEST_F(PlayerManagerTest, LoadingEitherRoomScreenSavesAndTheLevelSceneDoesNot) {
    for (const char* scene : {"InGame", "Tutorial"}) world.SceneLoaded.Invoke(scene);
    EXPECT_FALSE(SaveExists());
    for (const char* scene : {"MainMenu", "MainMenuNoMeta"}) {
        // Removing the file before each scene makes each one prove its own save; otherwise the
        // first would satisfy the second check.
        std::filesystem::remove(SavePath());
        world.SceneLoaded.Invoke(scene);
        EXPECT_TRUE(SaveExists()) << scene;
    }
}

TEST_F(PlayerManagerTest, WithoutARoomReaderTheRoomStillLoadsItsStartingStateAndIsNotRecorded) {
    // The existing manager has to go first, because a second one beside it would destroy itself.
    world.Destroy(Manager()->GetObject());
    // Built directly and not from the template, since the template carries the fake reader and
    // this test needs a manager with none.
    auto& bare = world.CreateObject("PlayerManager").AddComponent<Core::PlayerManager>(nullptr);
    FakeRoom room{1, {FakeSlot{{11, 0, 0}}}};
    heard->Heard.clear();
    CoreEvents::OnNewLivingRoomAwoken.Invoke(room.Handle());
    EXPECT_EQ(heard->Heard, (std::vector<std::string>{"load default items", "room loaded"}));
    EXPECT_TRUE(bare.GetItems().empty());
    EXPECT_TRUE(LoggedSomething("no room reader"));
}

}  // namespace
}  // namespace progress_test
