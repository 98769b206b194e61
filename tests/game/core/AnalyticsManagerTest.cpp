/*
 * Plays levels and room visits in a simulated world and compares the reports recorded by the
 * scripted services with the expected kind, name and values. The level tests drag cards and click
 * buttons, the event tests invoke the channels directly on a started level, and the room screen
 * tests open the meta scene with or without a save. The shared state is the list of reports, which
 * grows in the order of sending, so a test either indexes into it or clears it before the action
 * it measures. Log lines are checked beside the reports, since both come from the same moments.
 */
#include <climits>
#include <optional>
#include <sstream>
#include <string>

#include "content/autoplay/Autoplay.h"
#include "game/cards/DeckManager.h"
#include "game/cards/DiscardSlot.h"
#include "game/cards/WildCardSlot.h"
#include "game/core/AnalyticsManager.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/MainMenuUIEvents.h"
#include "tests/game/GameFixture.h"
#include "game/progress/PlayerData.h"
#include "tests/game/meta/RoomScreenFixture.h"
#include "tests/CaseName.h"

namespace game_test {
namespace {

using Core::AnalyticsManager;
using Core::Events::CoreEvents;
using Kind = Services::ScriptedServices::ReportKind;
using Services::Parameters;
using UI::MainMenu::Events::MainMenuUIEvents;

// The reports of a level scene played by the player, as the service layer receives them.
class AnalyticsReportsTest : public GameFixture {
protected:
    // Both ends of the drag are read from the objects at the time of the call, so the level must
    // be started first.
    void DragWildCardToSlot(int slotIndex) {
        Drag(world.FindObjectOfType<Cards::WildCardSlot>()->MyTransform->Position(), Slot(slotIndex).GetTransform().Position());
    }
    void Discard(Card& card) { Drag(card.MyTransform->Position(), world.FindObjectOfType<Cards::DiscardSlot>()->MyTransform->Position()); }

    const std::vector<Services::ScriptedServices::Report>& Reports() const { return services->Reports; }
};

// A 2 into the first slot, the wild card raises it to a 4, the table's 4 merges onto it, the 32
// is discarded, and the deck is tapped once on the way: the table is empty.
TEST_F(AnalyticsReportsTest, ALevelWonWithEveryHelperReportsItsStartAndSuccessUnderOneIdentifier) {
    // The player has 12 played levels, which makes the identifier 12001: 12 times 1000 plus 1.
    Start(3, {{1, {-6.0f, 6.0f}}, {2, {0.0f, 6.0f}}, {5, {6.0f, 6.0f}}}, PlayerStart{.WildCards = 1, .Discards = 1, .TotalLevelsPlayed = 12});
    Frame();
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].Kind, Kind::LevelStarted);
    EXPECT_EQ(Reports()[0].Name, "12001");
    EXPECT_TRUE(Reports()[0].Values.empty());
    EXPECT_TRUE(log.Contains("Level Started: 12001"));

    // Lets 2.35 seconds pass before the deck count is read, so that cards opened by the deal
    // belong to the baseline.
    Run(0.05f * 3 + 2.0f + 0.2f);
    // Read here instead of written as a number, because the report counts from the start of the
    // level: the single tap below must add exactly one to it.
    const int deckOpenedAtDeal = Cards::CardManager::Instance->TotalDeckCardUsed;
    TapDeck();
    DragToSlot(TableCardAt({-6.0f, 6.0f}), 0);
    DragWildCardToSlot(0);
    DragToSlot(TableCardAt({0.0f, 6.0f}), 0);
    ASSERT_EQ(Reports().size(), 1u) << "nothing is reported during play";
    Discard(TableCardAt({6.0f, 6.0f}));
    RunUntil([&] { return Shown(Screens().WinScreen); });
    // Ends the test here if the win screen did not come, before the second report is indexed.
    ASSERT_TRUE(Shown(Screens().WinScreen));

    ASSERT_EQ(Reports().size(), 2u);
    const auto& success = Reports()[1];
    EXPECT_EQ(success.Kind, Kind::LevelSucceeded);
    EXPECT_EQ(success.Name, "12001");
    EXPECT_EQ(success.Seconds, 0);
    // The whole set is compared, so an additional parameter would fail too. The one wild card and
    // the one discard given at the start are both used up.
    EXPECT_EQ(success.Values, (Parameters{{"deckCard_used", deckOpenedAtDeal + 1}, {"wildCard_used", 1}, {"discarded", 1}}));
    EXPECT_TRUE(log.Contains("Level Success: 12001"));
    // The log joins a parameter's name and value without a separator, hence wildCard_used1 for a
    // value of 1.
    EXPECT_TRUE(log.Contains("deckCard_used" + std::to_string(deckOpenedAtDeal + 1)));
    EXPECT_TRUE(log.Contains("wildCard_used1"));
    EXPECT_TRUE(log.Contains("discarded1"));
    // The success above still carries 12001 although the counter now stands at 13. Raising the
    // counter before the report would name the success 13001 and break its link to the start.
    EXPECT_EQ(PlayerManager().GetTotalLevelsPlayed(), 13) << "the level counter moves on after the report";
}

// The identifier 20001 comes from the fixture's default player, who was not given a level count
// here. The failure is reported on the confirmed restart, not on the later click on try again.
TEST_F(AnalyticsReportsTest, AConfirmedRestartReportsAFailureWithTheCardsLeftAndTryAgainStartsTheLevelAgain) {
    StartAndDeal(0, {{1, {-6.0f, 6.0f}}, {3, {0.0f, 6.0f}}, {5, {6.0f, 6.0f}}});
    DragToSlot(TableCardAt({-6.0f, 6.0f}), 0);
    Click("RestartButton");
    Click("RestartYesBtn");

    ASSERT_EQ(Reports().size(), 2u);
    const auto& failure = Reports()[1];
    EXPECT_EQ(failure.Kind, Kind::LevelFailed);
    EXPECT_EQ(failure.Name, "20001");
    EXPECT_EQ(failure.Seconds, 0);
    // One of three table cards went into a slot, so two remain. The deck was not tapped and no
    // helper was used, yet their zeros are still sent.
    EXPECT_EQ(failure.Values, (Parameters{{"deckCard_used", 0}, {"wildCard_used", 0}, {"discarded", 0}, {"card_remained", 2}}));
    EXPECT_TRUE(log.Contains("Level Failed: 20001"));
    EXPECT_TRUE(log.Contains("card_remained2"));

    Click("TryAgainBut");
    // The new level starts through a scene load, which needs some time to pass before its report
    // arrives.
    Run(0.1f);
    ASSERT_EQ(Reports().size(), 3u);
    EXPECT_EQ(Reports()[2].Kind, Kind::LevelStarted);
    EXPECT_EQ(Reports()[2].Name, "20001") << "a lost level is the same level played again";
}

TEST_F(AnalyticsReportsTest, TheTutorialReportsItsStartAndItsEndWithoutParameters) {
    Start(0, {{1, {0.0f, 6.0f}}}, PlayerStart{}, 1, "Tutorial");
    std::ostringstream out;
    // The text written by the autoplay becomes the failure message, which shows how far the play
    // got.
    ASSERT_TRUE(content::Autoplay(world, out).Play(1)) << out.str();
    std::vector<std::string> tutorial;
    for (const auto& report : Reports()) {
        // Level starts and results have other kinds and are skipped, so the comparison below
        // covers the tutorial's own events.
        if (report.Kind != Kind::Event) continue;
        tutorial.push_back(report.Name);
        EXPECT_TRUE(report.Values.empty()) << report.Name;
    }
    EXPECT_EQ(tutorial, (std::vector<std::string>{"InGameTutorialStarted", "InGameTutorialFinished"}));
    // Looks at the unfiltered list: the tutorial's start must come before a level report as well.
    EXPECT_EQ(Reports().front().Name, "InGameTutorialStarted");
    EXPECT_TRUE(log.Contains("InGameTutorialStarted"));
    EXPECT_TRUE(log.Contains("InGameTutorialFinished"));
}

// The moments of the room screen, raised as its scene raises them.
class AnalyticsEventsTest : public AnalyticsReportsTest {
protected:
    // The frame lets the level report its start, and the clearing then removes that report.
    // Without this order the level start would be counted by OnlyReport. Five played levels give
    // the identifier 5001 used below.
    void SetUp() override {
        GameFixture::SetUp();
        Start(0, {{1, {0.0f, 6.0f}}}, PlayerStart{.TotalLevelsPlayed = 5});
        Frame();
        services->Reports.clear();
    }
    // Uses EXPECT because ASSERT cannot stand in a function that returns a value. On an empty list
    // at(0) throws, which also fails the test. The returned reference is valid until the list is
    // cleared or grows.
    const Services::ScriptedServices::Report& OnlyReport() const {
        EXPECT_EQ(Reports().size(), 1u);
        return Reports().at(0);
    }
};

// Name labels the test instance, CurrentLivingRoom is put into the player, and ReportedRoom is
// what the report must say. The two numbers differ when the player is past the last room: 4 is
// reported as 3.
struct RoomCase {
    std::string Name;
    int CurrentLivingRoom;
    int ReportedRoom;
};

class RoomScreenReportTest : public AnalyticsEventsTest, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(RoomScreenReportTest, MetaLoadedAndTheIntroSpeechNameTheNextLevelAndARoomOfAtMostThree) {
    PlayerManager().CurrentLivingRoom = GetParam().CurrentLivingRoom;
    const int room = GetParam().ReportedRoom;
    // No frame follows: the report is sent inside the call, so the player's room must be set
    // before it.
    CoreEvents::OnPlayerLivingRoomLoaded.Invoke();
    const auto& meta = OnlyReport();
    EXPECT_EQ(meta.Kind, Kind::Event);
    EXPECT_EQ(meta.Name, "MetaLoaded");
    // No room on the screen: no finished step.
    EXPECT_EQ(meta.Values, (Parameters{{"nextInGameLevel", "5001"}, {"currentRoomIndex", room}, {"currentMetaItemIndex", 1}}));
    EXPECT_TRUE(log.Contains("Meta Loaded: 5001"));
    EXPECT_TRUE(log.Contains("nextInGameLevel5001"));
    EXPECT_TRUE(log.Contains("currentRoomIndex" + std::to_string(room)));
    EXPECT_TRUE(log.Contains("currentMetaItemIndex1"));

    // Both speech channels send the same two values and leave out the step. Clearing on each pass
    // keeps a single report for OnlyReport and ends the use of the reference taken above.
    for (auto* channel : {&MainMenuUIEvents::OnIntroSpeechStarted, &MainMenuUIEvents::OnIntroSpeechFinished}) {
        services->Reports.clear();
        channel->Invoke();
        EXPECT_EQ(OnlyReport().Values, (Parameters{{"nextInGameLevel", "5001"}, {"currentRoomIndex", room}}));
    }
    // The list was cleared before the last pass, so this is the report of the finished speech.
    EXPECT_EQ(Reports().back().Name, "IntroSpeechFinished");
    EXPECT_TRUE(log.Contains("IntroSpeechStarted: 5001"));
    EXPECT_TRUE(log.Contains("IntroSpeechFinished: 5001"));
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomScreenReportTest,
                         ::testing::Values(RoomCase{"first room", 1, 1}, RoomCase{"last room", 3, 3},
                                           RoomCase{"past the last room", 4, 3}),
                         ByCaseName{});

TEST_F(AnalyticsEventsTest, TheIdentifierIsLevelsPlayedTimesAThousandPlusOneForAnyCountASaveMayHold) {
    struct Case {
        int Played;
        const char* Identifier;
    };
    // The largest int gives 2147483647001, which does not fit into 32 bits. A product computed in
    // int would overflow, so this case guards the way the identifier is built.
    for (Case c : {Case{1, "1001"}, Case{12, "12001"}, Case{INT_MAX, "2147483647001"}}) {
        PlayerManager().LoadPlayerFrom([&] {
            Core::SavingSystems::PlayerData data;
            data.TotalLevelsPlayed = c.Played;
            return data;
        }());
        EXPECT_EQ(AnalyticsManager::GetAnalyticsLevel(), c.Identifier);
    }
}

// With two managers listening, one level start would give two reports. The frame gives the second
// manager time to settle before the channel is raised.
TEST_F(AnalyticsEventsTest, ASecondManagerReportsNothingTwice) {
    world.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
    Frame();
    CoreEvents::OnLevelStarted.Invoke();
    EXPECT_EQ(Reports().size(), 1u);
}

}  // namespace
}  // namespace game_test

namespace meta_test {
namespace {

using Kind = Services::ScriptedServices::ReportKind;
using nlohmann::json;
using Services::Parameters;

// An empty Save means that no file is written, which is how a new player begins. Player becomes
// part of the test's name, so it may hold letters, digits and underscores but no spaces.
struct VisitCase {
    const char* Player;
    std::optional<json> Save;
    Parameters Reported;
};

class RoomScreenVisitReportTest : public RoomScreenFixture, public ::testing::WithParamInterface<VisitCase> {
protected:
    // Filters by kind and name but keeps the order and the repeats, so the result also tells how
    // many visits were reported.
    std::vector<Parameters> MetaLoadedReports() const {
        std::vector<Parameters> reports;
        for (const auto& report : services->Reports)
            if (report.Kind == Kind::Event && report.Name == "MetaLoaded") reports.push_back(report.Values);
        return reports;
    }
};

TEST_P(RoomScreenVisitReportTest, EachVisitReportsMetaLoadedWithTheNextLevelTheRoomAndItsFinishedStepPlusOne) {
    // The save must be on disk before the screen opens, because the player is loaded from it then.
    if (GetParam().Save) WriteSave(*GetParam().Save);
    OpenRoomScreen();
    EXPECT_EQ(MetaLoadedReports(), std::vector<Parameters>{GetParam().Reported});
    // The second visit goes through the ordinary scene request, which the steps carry out. The
    // list is not cleared, so the same values must now appear twice.
    Core::GameManager::LoadMainMenuScene();
    Steps(2);
    EXPECT_EQ(MetaLoadedReports(), (std::vector<Parameters>{GetParam().Reported, GetParam().Reported}));
}

// The step index is the finished step plus one: a new player has finished none and reports 1,
// while the second player has finished step 1 and reports 2.
INSTANTIATE_TEST_SUITE_P(
    Players, RoomScreenVisitReportTest,
    ::testing::Values(VisitCase{"New", std::nullopt, {{"nextInGameLevel", "1001"}, {"currentRoomIndex", 1}, {"currentMetaItemIndex", 1}}},
                      // Both slots of step 1 at their top level.
                      VisitCase{"FirstStepDone", SaveWith(1, 1, json::array({Record(1, 2, 14), Record(2, 1, 21), Record(3, 0, 0), Record(4, 0, 0)})),
                                {{"nextInGameLevel", "3001"}, {"currentRoomIndex", 1}, {"currentMetaItemIndex", 2}}}),
    [](const auto& info) { return std::string(info.param.Player); });

class RoomScreenIntroReportTest : public RoomScreenFixture {
protected:
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& report : services->Reports)
            if (report.Kind == Kind::Event) names.push_back(report.Name);
        return names;
    }
    // Press and release happen at the same point, so this is a tap and not a drag. Each gets its
    // own step, so the screen can react to both.
    void TapAnywhere() {
        world.GetInput().PressPointer({100.0f, 900.0f});
        world.Step(Dt);
        world.GetInput().ReleasePointer({100.0f, 900.0f});
        world.Step(Dt);
    }
};

TEST_F(RoomScreenIntroReportTest, ANewPlayersIntroSpeechReportsItsStartAndEndWithTheNextLevelAndTheRoom) {
    OpenRoomScreen();
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"MetaLoaded", "IntroSpeechStarted"}));
    // Four taps take the speech to its end. The finish must then be reported once, with no further
    // event behind it.
    for (int i = 0; i < 4; ++i) TapAnywhere();
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"MetaLoaded", "IntroSpeechStarted", "IntroSpeechFinished"}));
    const Parameters expected{{"nextInGameLevel", "1001"}, {"currentRoomIndex", 1}};
    // Counts reports of every kind, not just events, and makes indexes 1 and 2 valid for the lines
    // below.
    ASSERT_EQ(services->Reports.size(), 3u);
    EXPECT_EQ(services->Reports[1].Values, expected);
    EXPECT_EQ(services->Reports[2].Values, expected);
}

}  // namespace
}  // namespace meta_test
