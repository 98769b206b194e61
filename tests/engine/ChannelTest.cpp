/*
 * Checks in what order a Channel calls its listeners and what happens when listeners or their
 * owners change while it is calling them. Listener components write their label and the number
 * received into one shared list, so each test compares that list with the exact sequence expected.
 * The harder cases register a lambda that changes the channel, destroys an owner or invokes the
 * channel again from inside a call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Channel.h"
#include "engine/core/World.h"

using engine::Channel;

namespace {

struct Listener : engine::Component {
    std::vector<std::string>* Calls = nullptr;
    std::string Label;
    void OnNumber(int n) { Calls->push_back(Label + std::to_string(n)); }
};

class ChannelTest : public ::testing::Test {
protected:
    // Each listener lives on an object of its own, so destroying that object takes away one owner
    // and leaves the others.
    Listener& Make(const std::string& label) {
        auto& l = world.CreateObject(label).AddComponent<Listener>();
        l.Calls = &calls;
        l.Label = label;
        return l;
    }
    engine::World world;
    std::vector<std::string> calls;
    Channel<int> channel;
};

TEST_F(ChannelTest, InvokesInOrderOfRegistrationAndTwiceWhenAddedTwice) {
    auto& a = Make("a");
    auto& b = Make("b");
    channel.AddListener(&a, &Listener::OnNumber);
    channel.AddListener(&b, &Listener::OnNumber);
    channel.AddListener(&a, &Listener::OnNumber);
    channel.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1"}));
}

TEST_F(ChannelTest, RemoveTakesEveryRegistrationOfThatOwnerAndHandler) {
    auto& a = Make("a");
    auto& b = Make("b");
    channel.AddListener(&a, &Listener::OnNumber);
    channel.AddListener(&b, &Listener::OnNumber);
    channel.AddListener(&a, &Listener::OnNumber);
    // One removal drops both registrations of a, the first and the third, so just b is left to
    // hear the 2.
    channel.RemoveListener(&a, &Listener::OnNumber);
    channel.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b2"}));
}

TEST_F(ChannelTest, InvokingWithoutListenersDoesNothing) {
    channel.Invoke(3);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ChannelTest, ListenerRemovedDuringInvocationRunsThisTimeButNotNext) {
    auto& a = Make("a");
    auto& b = Make("b");
    // A lambda has no member function to be known by, so the registration gets a key by hand.
    channel.Add(&a, Channel<int>::Key{1}, [&](int n) {
        calls.push_back("remover" + std::to_string(n));
        channel.RemoveListener(&b, &Listener::OnNumber);
    });
    channel.AddListener(&b, &Listener::OnNumber);
    channel.Invoke(1);
    channel.Invoke(2);
    // b still hears the 1, though it was removed before its turn: an invocation keeps to the
    // registrations it started with.
    EXPECT_EQ(calls, (std::vector<std::string>{"remover1", "b1", "remover2"}));
}

TEST_F(ChannelTest, ListenerAddedDuringInvocationRunsFromTheNextOne) {
    auto& a = Make("a");
    auto& b = Make("b");
    // Keeps the second invocation from registering b once more.
    bool added = false;
    channel.Add(&a, Channel<int>::Key{1}, [&](int) {
        if (!added) channel.AddListener(&b, &Listener::OnNumber);
        added = true;
    });
    channel.Invoke(1);
    channel.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b2"}));
}

TEST_F(ChannelTest, DestroyedOwnerIsSkipped) {
    auto& a = Make("a");
    auto& b = Make("b");
    channel.AddListener(&a, &Listener::OnNumber);
    channel.AddListener(&b, &Listener::OnNumber);
    // No world step follows, so the channel has to skip the owner as soon as it is destroyed.
    world.Destroy(a.GetObject());
    channel.Invoke(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"b4"}));
}

TEST_F(ChannelTest, OwnerDestroyedByAnEarlierListenerIsSkippedInTheSameInvocation) {
    auto& a = Make("a");
    auto& b = Make("b");
    // Unlike a removed listener, one whose owner is destroyed is skipped even in the running
    // invocation, since its handler would act on a dead object.
    channel.Add(&a, Channel<int>::Key{1}, [&](int) { world.Destroy(b.GetObject()); });
    channel.AddListener(&b, &Listener::OnNumber);
    channel.Invoke(5);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ChannelTest, NestedInvocationsRunInsideTheOuterOne) {
    auto& a = Make("a");
    auto& b = Make("b");
    channel.Add(&a, Channel<int>::Key{1}, [&](int n) {
        calls.push_back("outer" + std::to_string(n));
        // The condition ends the recursion. The inner call reaches both listeners before the outer
        // one goes on to b, hence b2 before b1.
        if (n == 1) channel.Invoke(2);
    });
    channel.AddListener(&b, &Listener::OnNumber);
    channel.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer1", "outer2", "b2", "b1"}));
}

}  // namespace
