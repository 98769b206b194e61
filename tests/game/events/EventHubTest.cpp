/*
 * Checks the rules of the event channels: who hears an invocation, in what order, and what becomes
 * of listeners that are switched off or destroyed. GoldWatcher components subscribe to
 * CoreEvents::OnPlayerGoldSet and write into one list of the fixture, so the order of that list is
 * the order of the calls. A last test uses channels that belong to single cards instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/core/events/CardInternalEvents.h"
#include "game/core/events/CoreEvents.h"

using Core::Events::CoreEvents;

namespace {

// A scene component that follows the house rule: subscribe when active, unsubscribe when not.
struct GoldWatcher : engine::Component {
    std::vector<std::string>* Heard = nullptr;
    std::string Label;
    // Writes through Heard without a check, so Heard must be set before the first Invoke. The
    // label "a" and 400 gold give "a400".
    void OnPlayerGoldSet(int gold) { Heard->push_back(Label + std::to_string(gold)); }

protected:
    void OnActivate() override { CoreEvents::OnPlayerGoldSet.AddListener(this, &GoldWatcher::OnPlayerGoldSet); }
    void OnDeactivate() override { CoreEvents::OnPlayerGoldSet.RemoveListener(this, &GoldWatcher::OnPlayerGoldSet); }
};

class EventHubTest : public ::testing::Test {
protected:
    // Gives each watcher an object of its own, so switching one off leaves the others subscribed.
    GoldWatcher& Watch(const std::string& label) {
        auto& w = world.CreateObject(label).AddComponent<GoldWatcher>();
        w.Heard = &heard;
        w.Label = label;
        watchers.push_back(&w);
        return w;
    }
    // The hub outlives every test; leave nobody of ours behind on it.
    void TearDown() override {
        // Goes by owner, so it also takes away the listeners a test added by hand besides the one
        // from OnActivate.
        for (auto* w : watchers) CoreEvents::OnPlayerGoldSet.RemoveOwner(w);
    }
    engine::World world;
    std::vector<const GoldWatcher*> watchers;  // compared by address only, dead or alive
    std::vector<std::string> heard;
};

TEST_F(EventHubTest, OnceEveryListenerHasLeftInvokingDoesNothing) {
    Watch("gone").GetObject().SetActive(false);
    CoreEvents::OnPlayerGoldSet.Invoke(100);
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventHubTest, ActiveComponentsHearInOrderAndADoubleSubscriptionHearsTwice) {
    auto& a = Watch("a");
    Watch("b");
    // The watcher is already subscribed through OnActivate. This second entry lands behind b's,
    // which gives a400, b400, a400.
    CoreEvents::OnPlayerGoldSet.AddListener(&a, &GoldWatcher::OnPlayerGoldSet);
    CoreEvents::OnPlayerGoldSet.Invoke(400);
    EXPECT_EQ(heard, (std::vector<std::string>{"a400", "b400", "a400"}));
}

TEST_F(EventHubTest, ComponentDeactivatedDuringAnInvocationHearsItButNotTheNext) {
    auto& first = Watch("first");
    auto& second = Watch("second");
    // Added last, this handler runs after both watchers have heard the 1. From then on second is
    // off, so the 2 reaches first alone.
    CoreEvents::OnPlayerGoldSet.Add(&first, {9}, [&](int) { second.GetObject().SetActive(false); });
    CoreEvents::OnPlayerGoldSet.Invoke(1);
    CoreEvents::OnPlayerGoldSet.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first1", "second1", "first2"}));
}

TEST_F(EventHubTest, DestroyedOwnerIsSkipped) {
    auto& gone = Watch("gone");
    Watch("kept");
    // Bypass the unsubscribe in OnDeactivate: the dead owner itself must be skipped.
    CoreEvents::OnPlayerGoldSet.AddListener(&gone, &GoldWatcher::OnPlayerGoldSet);
    world.Destroy(gone.GetObject());
    world.Step(1.0f / 60);
    CoreEvents::OnPlayerGoldSet.Invoke(7);
    EXPECT_EQ(heard, (std::vector<std::string>{"kept7"}));
}

TEST_F(EventHubTest, PerCardChannelsBelongToTheirCard) {
    auto& one = world.CreateObject("card1").AddComponent<Cards::Events::CardInternalEvents>();
    auto& two = world.CreateObject("card2").AddComponent<Cards::Events::CardInternalEvents>();
    auto& lesson = Watch("lesson");
    int merges = 0;
    one.OnMergedTo.Add(&lesson, {1}, [&](Cards::Card*) { ++merges; });
    // The other card's channel goes first: if the two cards shared one, merges would already be 1.
    two.OnMergedTo.Invoke(nullptr);
    EXPECT_EQ(merges, 0);
    one.OnMergedTo.Invoke(nullptr);
    EXPECT_EQ(merges, 1);
}

}  // namespace
