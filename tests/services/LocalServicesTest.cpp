/*
 * Runs the local provider through the same static and singleton calls the game uses, and checks
 * the stored test group, the report file and the answers to ad requests. A request goes through
 * AdManager to the presenter, if one is installed, and its answer reaches the callback only in a
 * later World step, so the ad tests alternate between acting and stepping. Groups and reports live
 * in the temp folder, so a second LocalServices on that folder plays the part of the next run.
 * Provider and presenter are installed globally and have to be removed after each test.
 */
#include "services/LocalServices.h"

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <regex>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/PlatformLogCapture.h"
#include "engine/PlatformTempFolder.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "services/AdManager.h"
#include "services/AdPresenter.h"
#include "services/Analytics.h"

using namespace Services;

namespace {

constexpr const char* AbTest = "CardSpriteABTest";

// Keeps each presentation open until the test ends it.
class HeldPresenter : public AdPresenter {
public:
    explicit HeldPresenter(std::vector<std::function<void(bool)>>& shown) : _shown(shown) {}
    void Present(const std::string&, std::function<void(bool)> finished) override { _shown.push_back(std::move(finished)); }

private:
    // A reference to the fixture's list, so the callbacks can be reached from the test while the
    // presenter itself is owned elsewhere.
    std::vector<std::function<void(bool)>>& _shown;
};

struct AvailabilityListener : engine::Trackable {
    std::vector<bool> Heard;
    void OnRewardedVideoAvailable(bool available) { Heard.push_back(available); }
};

class LocalServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the group draws repeatable. It is set after the fixture's provider
        // was built but before a test asks for a group.
        engine::Random::Seed(2024);
        AdManager::Instance().OnRewardedVideoAvailable.AddListener(&Availability, &AvailabilityListener::OnRewardedVideoAvailable);
    }
    // Runs before the members are destroyed. The listener and the presenter both lead to fixture
    // members, Availability and Shown, and must be unhooked while these still exist.
    void TearDown() override {
        AdManager::Instance().OnRewardedVideoAvailable.RemoveOwner(&Availability);
        AdPresenter::Uninstall();
        ServiceProvider::Uninstall();
    }
    void Step() { World.Step(1.0f / 60); }
    void InstallHeldPresenter() { AdPresenter::Install(std::make_unique<HeldPresenter>(Shown)); }
    // Asks for an ad and records each answer.
    void Request(const std::string& source) {
        AdManager::Instance().ShowRewardedAd(source, [this](bool rewarded) { Answers.push_back(rewarded); });
    }
    // Ordered JSON keeps the fields in file order, which the dump comparisons depend on. A line
    // that is not JSON makes parse throw and fails the test, and a missing file gives an empty
    // list.
    std::vector<nlohmann::ordered_json> AnalyticsLines() const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(Folder / LocalServices::AnalyticsFileName);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }

    engine::World World;
    PlatformTempFolder Folder;
    PlatformLogCapture Log;
    // Initialised from Folder, so it must stay declared after it. Tests that replace or uninstall
    // the provider must not use this reference afterwards.
    LocalServices& Local = ServiceProvider::Install<LocalServices>(Folder.Path(), AbTest);
    AvailabilityListener Availability;
    std::vector<std::function<void(bool)>> Shown;
    std::vector<bool> Answers;
};

TEST_F(LocalServicesTest, GroupIsDrawnOnceAndKeptAcrossRuns) {
    const int group = Analytics::GetGroupForABTest(AbTest);
    ASSERT_TRUE(group == 1 || group == 2);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Analytics::GetGroupForABTest(AbTest), group);

    // Each new seed would lead to its own draw if the stored group were ignored. With an even
    // draw, all six would match by chance only once in 64 times.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        engine::Random::Seed(seed);
        LocalServices nextRun(Folder.Path(), AbTest);
        EXPECT_EQ(nextRun.GetGroupForABTest(AbTest), group);
    }
}

TEST_F(LocalServicesTest, BothGroupsAreDrawnAcrossPlayers) {
    std::set<int> groups;
    for (int player = 0; player < 16; ++player) {
        // A fresh folder holds no stored group, so each player draws anew. With an even draw, 16
        // players would all land in one group about once in 32768 times.
        PlatformTempFolder home;
        groups.insert(LocalServices(home.Path(), AbTest).GetGroupForABTest(AbTest));
    }
    EXPECT_EQ(groups, (std::set<int>{1, 2}));
}

TEST_F(LocalServicesTest, OverrideForcesTheGroupAndStoresNothing) {
    Local.SetGroupOverride(2);
    EXPECT_EQ(Analytics::GetGroupForABTest(AbTest), 2);
    Local.SetGroupOverride(1);
    EXPECT_EQ(Analytics::GetGroupForABTest(AbTest), 1);
    // The file would appear once a drawn group is stored, so its absence shows that the override
    // came before any draw.
    EXPECT_FALSE(std::filesystem::exists(Folder / LocalServices::GroupsFileName));
}

TEST_F(LocalServicesTest, DamagedGroupsAreLoggedAndDrawnAgain) {
    struct Case {
        const char* Text;
        const char* Logged;
    };
    // The cases are text that does not parse, a group outside 1 and 2, and an array where an
    // object belongs. Only the second leaves the file readable as a whole, so its log line names
    // the test instead of calling the file damaged.
    for (Case c : {Case{"{not json", "damaged"}, Case{R"({"abTestGroups": {"CardSpriteABTest": 7}})", "CardSpriteABTest"},
                   Case{R"({"abTestGroups": [1]})", "damaged"}}) {
        SCOPED_TRACE(c.Text);
        Log.Lines.clear();
        // Opening the stream truncates the file, which removes the group stored by the previous
        // case. The temporary stream is closed at the end of the statement, before the provider is
        // built.
        std::ofstream(Folder / LocalServices::GroupsFileName) << c.Text;
        LocalServices run(Folder.Path(), AbTest);
        const int group = run.GetGroupForABTest(AbTest);
        EXPECT_TRUE(group == 1 || group == 2);
        EXPECT_TRUE(Log.Contains(c.Logged));
        EXPECT_EQ(LocalServices(Folder.Path(), AbTest).GetGroupForABTest(AbTest), group) << "the new draw is stored";
    }
}

TEST_F(LocalServicesTest, ReportsAreJsonLinesInOrderWithParametersInOrder) {
    // Fixes abGroup at 2 so that the expected lines can be written out in full.
    Local.SetGroupOverride(2);
    Analytics::LogLevelStarted("12001");
    Analytics::LogLevelFailed("12001", 0, {{"deckCard_used", 3}, {"wildCard_used", 1}, {"discarded", 0}, {"card_remained", 9}});
    Analytics::LogEvent("MetaLoaded", {{"nextInGameLevel", "13001"}, {"currentRoomIndex", 2}, {"currentMetaItemIndex", 5}});
    // The names are deliberately not in alphabetical order: a sorting JSON object would write
    // alpha first and fail the comparison below.
    Analytics::LogLevelSucceeded("13001", 0, {{"zeta", 1}, {"alpha", 2}});
    Analytics::LogEvent("InGameTutorialStarted");

    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 5u);
    for (auto& line : lines) {
        EXPECT_TRUE(std::regex_match(line["time"].get<std::string>(), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")))
            << line["time"];
        // The time differs from run to run, so it is checked by its shape and then taken out.
        // Erasing it leaves the order of the other fields as it was.
        line.erase("time");
    }
    // Nothing but the report's own fields and the group: no path, name or device.
    EXPECT_EQ(lines[0].dump(), R"({"abGroup":2,"event":"LevelStarted","levelID":"12001","params":{}})");
    // A duration of 0 is still written as seconds, while a started level has no such field at all.
    EXPECT_EQ(lines[1].dump(), R"({"abGroup":2,"event":"LevelFailed","levelID":"12001","seconds":0,)"
                               R"("params":{"deckCard_used":3,"wildCard_used":1,"discarded":0,"card_remained":9}})");
    EXPECT_EQ(lines[2].dump(), R"({"abGroup":2,"event":"MetaLoaded",)"
                               R"("params":{"nextInGameLevel":"13001","currentRoomIndex":2,"currentMetaItemIndex":5}})");
    EXPECT_EQ(lines[3].dump(), R"({"abGroup":2,"event":"LevelSucceeded","levelID":"13001","seconds":0,"params":{"zeta":1,"alpha":2}})");
    EXPECT_EQ(lines[4].dump(), R"({"abGroup":2,"event":"InGameTutorialStarted","params":{}})");

    LocalServices(Folder.Path(), AbTest).LogEvent("InGameTutorialFinished", {});
    EXPECT_EQ(AnalyticsLines().size(), 6u) << "a new run appends";
}

TEST_F(LocalServicesTest, ReportsCarryTheDrawnGroupOfTheReportedTest) {
    const int group = Analytics::GetGroupForABTest(AbTest);
    Analytics::LogEvent("IntroSpeechStarted");
    EXPECT_EQ(AnalyticsLines().at(0)["abGroup"], group);
}

TEST_F(LocalServicesTest, TextThatIsNoUtf8StillMakesAReport) {
    // The literal is split because a hex escape takes in all hex digits that follow, so \xff001
    // would be read as one oversized value. The byte 0xff never occurs in UTF-8, and the JSON
    // library's dump throws on it by default.
    Analytics::LogEvent("MetaLoaded", {{"nextInGameLevel", std::string("1\xff" "001")}});
    ASSERT_EQ(AnalyticsLines().size(), 1u);
    EXPECT_EQ(AnalyticsLines()[0]["event"], "MetaLoaded");
}

TEST_F(LocalServicesTest, AnUnwritableDataFolderDropsReportsWithOneLogLineAndTheGameGoesOn) {
    std::ofstream(Folder / "file") << "x";
    // The data folder is a regular file, so nothing can be created beneath it. The override
    // supplies the group without needing a stored one.
    LocalServices& lost = ServiceProvider::Install<LocalServices>(Folder / "file", AbTest);
    lost.SetGroupOverride(1);
    for (int i = 0; i < 3; ++i) Analytics::LogLevelStarted("1001");
    EXPECT_EQ(std::count_if(Log.Lines.begin(), Log.Lines.end(), [](const std::string& l) { return l.find("dropped") != std::string::npos; }), 1);
    EXPECT_EQ(Analytics::GetGroupForABTest(AbTest), 1);
}

TEST_F(LocalServicesTest, WithoutPresenterTheRewardComesOnTheNextFrame) {
    ASSERT_TRUE(AdManager::Instance().IsRewardedAdAvailable());
    Request("+5DeckCard");
    EXPECT_TRUE(Answers.empty()) << "never inside the request";
    // One request at a time: the ad counts as unavailable from the request until its answer is
    // delivered.
    EXPECT_FALSE(AdManager::Instance().IsRewardedAdAvailable());
    EXPECT_TRUE(World.IsBusy()) << "an idle window must not sleep on a waiting answer";
    Step();
    EXPECT_EQ(Answers, std::vector<bool>{true});
    EXPECT_TRUE(AdManager::Instance().IsRewardedAdAvailable());
    // Further frames must not deliver the same answer again.
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(Answers.size(), 1u);
}

TEST_F(LocalServicesTest, PresenterDecidesAndEachRequestIsAnsweredOnceLater) {
    InstallHeldPresenter();
    Request("AddWildCard");
    ASSERT_EQ(Shown.size(), 1u);
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_TRUE(Answers.empty()) << "waits for the player";

    // The first ending counts. The true that follows is logged and ignored, so the answer after
    // the step is false.
    Shown[0](false);
    Shown[0](true);  // a faulty presenter ending twice
    EXPECT_TRUE(Answers.empty());
    Step();
    EXPECT_EQ(Answers, std::vector<bool>{false});
    EXPECT_TRUE(Log.Contains("twice"));
    Step();
    EXPECT_EQ(Answers.size(), 1u);

    Request("AddDiscard");
    Shown[1](true);
    Step();
    EXPECT_EQ(Answers, (std::vector<bool>{false, true}));
}

// The second request never reaches the presenter and is refused on the next frame while the first
// is still open. The answers therefore arrive in reverse order of the requests: false for
// AddDiscard, then true for +5DeckCard.
TEST_F(LocalServicesTest, SecondRequestWhileShowingAnswersFalseLater) {
    InstallHeldPresenter();
    Request("+5DeckCard");
    Request("AddDiscard");
    EXPECT_EQ(Shown.size(), 1u) << "requests do not stack";
    EXPECT_TRUE(Answers.empty());
    Step();
    EXPECT_EQ(Answers, std::vector<bool>{false});

    Shown[0](true);
    Step();
    EXPECT_EQ(Answers, (std::vector<bool>{false, true}));
}

TEST_F(LocalServicesTest, AvailabilityChangesAreAnnounced) {
    Local.SetRewardedAdAvailable(false);
    EXPECT_FALSE(AdManager::Instance().IsRewardedAdAvailable());
    Request("AddWildCard");
    Step();
    EXPECT_EQ(Answers, std::vector<bool>{false}) << "nothing to show";

    Local.SetRewardedAdAvailable(true);
    // Setting the same value again is not announced, so Heard gains one entry from these two
    // calls.
    Local.SetRewardedAdAvailable(true);
    EXPECT_EQ(Availability.Heard, (std::vector<bool>{false, true}));

    InstallHeldPresenter();
    Request("AddWildCard");
    Shown[0](true);
    Step();
    // The start of the showing is not announced, only its end. That is why two entries of true
    // follow each other without a false between them.
    EXPECT_EQ(Availability.Heard, (std::vector<bool>{false, true, true})) << "available again after the showing";
}

TEST_F(LocalServicesTest, AnswerOnItsWaySurvivesAReplacedProvider) {
    InstallHeldPresenter();
    Request("+5DeckCard");
    // The presenter still holds a callback made under the previous provider. Calling it must work
    // after the replacement, and the answer must still wait for the next step.
    ServiceProvider::Install<LocalServices>(Folder.Path(), AbTest);
    Shown[0](true);
    Step();
    EXPECT_EQ(Answers, std::vector<bool>{true});
}

TEST_F(LocalServicesTest, WithoutProviderNothingIsAvailableAndRequestsAnswerFalse) {
    ServiceProvider::Uninstall();
    EXPECT_FALSE(AdManager::Instance().IsRewardedAdAvailable());
    // Group 0 means that no group was assigned, as drawn groups are 1 or 2.
    EXPECT_EQ(Analytics::GetGroupForABTest(AbTest), 0);
    Analytics::LogEvent("MetaLoaded");
    // Without a provider the report is not kept in a file, but its name still appears in the log.
    EXPECT_TRUE(Log.Contains("MetaLoaded"));
    Request("AddDiscard");
    EXPECT_TRUE(Answers.empty());
    // Even a refusal without a provider waits for the next frame, so callers never get their
    // answer inside the request.
    Step();
    EXPECT_EQ(Answers, std::vector<bool>{false});
}

}  // namespace
