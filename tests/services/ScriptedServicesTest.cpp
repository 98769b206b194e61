/*
 * Checks the provider that other tests can script: it records group queries, reports and ad
 * requests, and leaves each ad waiting until the test answers it. Calls enter through Analytics
 * and AdManager as in the game, and the test then reads the records from the provider. Answers are
 * handed out by AnswerNextAd, oldest request first, and run the callback at once, so no World is
 * stepped here. Requests left waiting and answers without a request both count as failures.
 */
#include "services/ScriptedServices.h"

#include <gtest/gtest.h>

#include "engine/PlatformLogCapture.h"
#include "services/AdManager.h"
#include "services/Analytics.h"

using namespace Services;

namespace {

class ScriptedServicesTest : public ::testing::Test {
protected:
    // Uninstalling here, before the members are destroyed, lets the provider log leftover requests
    // while the log capture still exists. It also runs after a test that has already uninstalled
    // the provider.
    void TearDown() override { ServiceProvider::Uninstall(); }
    void Request(const std::string& source) {
        // The source is captured by value, because the callback runs after this function has
        // returned and the caller's string may be gone.
        AdManager::Instance().ShowRewardedAd(source, [this, source](bool rewarded) { Answers.emplace_back(source, rewarded); });
    }

    ScriptedServices& Scripted = ServiceProvider::Install<ScriptedServices>();
    std::vector<std::pair<std::string, bool>> Answers;
    PlatformLogCapture Log;
};

TEST_F(ScriptedServicesTest, RecordsWhatTheGameAskedAndReported) {
    Scripted.Group = 2;
    EXPECT_EQ(Analytics::GetGroupForABTest("CardSpriteABTest"), 2);
    Analytics::LogLevelStarted("1001");
    Analytics::LogLevelSucceeded("1001", 0, {{"deckCard_used", 2}, {"wildCard_used", 0}, {"discarded", 1}});
    Analytics::LogEvent("MetaLoaded", {{"nextInGameLevel", "2001"}});

    EXPECT_EQ(Scripted.GroupQueries, std::vector<std::string>{"CardSpriteABTest"});
    ASSERT_EQ(Scripted.Reports.size(), 3u);
    EXPECT_EQ(Scripted.Reports[0].Kind, ScriptedServices::ReportKind::LevelStarted);
    // No value means that the report carries no duration. This differs from the 0 expected below,
    // which is a reported duration of zero seconds.
    EXPECT_EQ(Scripted.Reports[0].Seconds, std::nullopt);
    EXPECT_EQ(Scripted.Reports[1].Kind, ScriptedServices::ReportKind::LevelSucceeded);
    EXPECT_EQ(Scripted.Reports[1].Seconds, 0);
    EXPECT_EQ(Scripted.Reports[1].Values,
              (Parameters{{"deckCard_used", 2}, {"wildCard_used", 0}, {"discarded", 1}}));
    EXPECT_EQ(Scripted.Reports[2].Name, "MetaLoaded");
    EXPECT_EQ(Scripted.Reports[2].Values, (Parameters{{"nextInGameLevel", std::string("2001")}}));
}

TEST_F(ScriptedServicesTest, TheTestAnswersEachRequestInTurn) {
    Request("+5DeckCard");
    Request("AddWildCard");
    EXPECT_TRUE(Answers.empty());
    EXPECT_EQ(Scripted.AdRequests, (std::vector<std::string>{"+5DeckCard", "AddWildCard"}));
    // Unlike the local provider, this one lets requests queue up instead of refusing the second.
    EXPECT_EQ(Scripted.UnansweredAdCount(), 2u);

    EXPECT_TRUE(Scripted.AnswerNextAd(true));
    EXPECT_TRUE(Scripted.AnswerNextAd(false));
    EXPECT_EQ(Answers, (std::vector<std::pair<std::string, bool>>{{"+5DeckCard", true}, {"AddWildCard", false}}));
    EXPECT_TRUE(Scripted.Failures().empty());
}

TEST_F(ScriptedServicesTest, UnansweredAndSurplusAnswersAreFailures) {
    Request("AddDiscard");
    // A request counts as a failure for as long as it waits, so this entry disappears once it is
    // answered.
    ASSERT_EQ(Scripted.Failures().size(), 1u);
    EXPECT_NE(Scripted.Failures()[0].find("AddDiscard"), std::string::npos);

    EXPECT_TRUE(Scripted.AnswerNextAd(true));
    EXPECT_FALSE(Scripted.AnswerNextAd(true)) << "a second answer to one request";
    EXPECT_EQ(Answers.size(), 1u);
    // Again one failure, but a different one: the answered request has left the list and the
    // surplus answer has entered it. The surplus answer returns false and runs no callback.
    ASSERT_EQ(Scripted.Failures().size(), 1u);
    EXPECT_NE(Scripted.Failures()[0].find("none was waiting"), std::string::npos);
    EXPECT_TRUE(Log.Contains("none was waiting"));

    Request("+5DeckCard");
    // Uninstalling ends the script, so the waiting request is now written to the log. Scripted
    // must not be used after this.
    ServiceProvider::Uninstall();
    EXPECT_TRUE(Log.Contains("\"+5DeckCard\" was never answered")) << "a request left waiting at the end is logged";
}

TEST_F(ScriptedServicesTest, AvailabilityIsSetByTheTestAndAnnounced) {
    struct Listener : engine::Trackable {
        std::vector<bool> Heard;
        void OnAvailable(bool available) { Heard.push_back(available); }
    } listener;
    AdManager::Instance().OnRewardedVideoAvailable.AddListener(&listener, &Listener::OnAvailable);
    EXPECT_TRUE(AdManager::Instance().IsRewardedAdAvailable());
    Scripted.SetRewardedAdAvailable(false);
    EXPECT_FALSE(AdManager::Instance().IsRewardedAdAvailable());
    // Repeats the current value and is not announced, so three calls give only two entries in
    // Heard.
    Scripted.SetRewardedAdAvailable(false);
    Scripted.SetRewardedAdAvailable(true);
    EXPECT_EQ(listener.Heard, (std::vector<bool>{false, true}));
    // The listener is a local variable while AdManager's event outlives the test, so it has to be
    // removed before the function returns. The checks above use EXPECT, which does not return
    // early, so this line is reached even when one fails.
    AdManager::Instance().OnRewardedVideoAvailable.RemoveOwner(&listener);
}

}  // namespace
