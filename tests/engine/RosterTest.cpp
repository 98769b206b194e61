#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Rostered.h"
#include "engine/core/World.h"

namespace {

struct Shown : engine::Rostered<Shown> {};

class RosterTest : public ::testing::Test {
protected:
    Shown& Make(const std::string& name, engine::SceneObject* parent = nullptr) {
        return world.CreateObject(name, parent).AddComponent<Shown>();
    }
    std::vector<std::string> Members() {
        std::vector<std::string> names;
        for (Shown* s : world.RosterOf<Shown>().Members()) names.push_back(s->GetObject().Name);
        return names;
    }
    engine::World world;
};

using Names = std::vector<std::string>;

TEST_F(RosterTest, MembersAreTheEnabledOnesOfActiveObjectsInCreationOrder) {
    auto& a = Make("a");
    auto& b = Make("b");
    Make("c", &b.GetObject());
    auto& d = Make("d");
    EXPECT_EQ(Members(), (Names{"a", "b", "c", "d"}));

    a.SetEnabled(false);
    b.GetObject().SetActive(false);  // takes its child with it
    EXPECT_EQ(Members(), (Names{"d"}));

    // Back in, they take their old places, not the end of the line.
    b.GetObject().SetActive(true);
    a.SetEnabled(true);
    EXPECT_EQ(Members(), (Names{"a", "b", "c", "d"}));

    world.Destroy(d.GetObject());
    EXPECT_EQ(Members(), (Names{"a", "b", "c"}));
}

TEST_F(RosterTest, ComponentsOfABuildAreFoundBeforeTheirActivationCallbacksRun) {
    // A component that looks for a camera while the scene is being built finds one.
    world.BeginBuild();
    Make("a");
    EXPECT_EQ(Members(), (Names{"a"}));
    world.EndBuild();
    EXPECT_EQ(Members(), (Names{"a"}));
}

TEST_F(RosterTest, AnObjectMovedUnderAnInactiveParentIsNotShown) {
    auto& hidden = world.CreateObject("hidden");
    hidden.SetActive(false);
    auto& a = Make("a");
    a.GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_TRUE(Members().empty());
}

TEST_F(RosterTest, AWalkSkipsWhatLeavesDuringItAndNeverSkipsTheRest) {
    auto& a = Make("a");
    auto& b = Make("b");
    auto& c = Make("c");
    Make("d");
    std::vector<std::string> seen;
    world.RosterOf<Shown>().ForEach([&](Shown& s) {
        seen.push_back(s.GetObject().Name);
        if (&s == &a) {
            b.SetEnabled(false);
            Make("late");  // joins after the walk began: seen from the next walk
            c.SetEnabled(false);
            c.SetEnabled(true);  // left and came back: a new place behind the walk
        }
    });
    EXPECT_EQ(seen, (Names{"a", "d"}));
    EXPECT_EQ(Members(), (Names{"a", "c", "d", "late"}));
}

}  // namespace
