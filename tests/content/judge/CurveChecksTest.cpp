/*
 * Checks the rules that judge how difficulty rises from level to level, using made-up measures
 * instead of real plays. Each table case gives measures, the special kinds on the levels and a
 * margin, and names the findings that must fail; the test turns the failed findings into short
 * strings and compares the lists. Separate tests cover how kinds are read from a level's cards and
 * how the findings are worded in a report.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/judge/CurveChecks.h"
#include "tests/CaseName.h"

namespace {

using content::CurveChecks;
using content::LevelMeasure;
using content::SpecialKind;

struct CurveCase {
    std::string Name;
    std::map<int, LevelMeasure> Levels;  // free win %, helpers per win
    std::map<int, std::set<SpecialKind>> Kinds;
    // How many helpers an easier level must save when the free win rates are equal. Going from 1.5
    // to 1.45 saves 0.05, which passes with a margin of 0 and fails with 0.1.
    double Margin;
    // Order and repeats count, because the whole list is compared.
    std::vector<std::string> Failed;  // "<rule> at <level>, <easier or harder>"
};
// GoogleTest finds this by its name and prints the case's name instead of its raw bytes.
void PrintTo(const CurveCase& c, std::ostream* out) { *out << c.Name; }

// Both ends are included. Equal levels in a row contain no hard level, so a case built from them
// tests the band rule alone.
std::map<int, LevelMeasure> Flat(int first, int last, double free, double helpers) {
    std::map<int, LevelMeasure> levels;
    for (int level = first; level <= last; ++level) levels[level] = {free, helpers};
    return levels;
}

// On a level present in both maps, the entry of the first one stays.
std::map<int, LevelMeasure> Joined(std::map<int, LevelMeasure> a, const std::map<int, LevelMeasure>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

class CurveChecksTest : public ::testing::TestWithParam<CurveCase> {};

// A case fails on a finding too many as well as on one that is absent, so each case also shows
// that the other rules stay quiet.
TEST_P(CurveChecksTest, FailsExactlyTheChecksItShould) {
    const CurveCase& c = GetParam();
    std::vector<std::string> failed;
    for (const CurveChecks::Finding& finding : CurveChecks::Check(c.Levels, c.Kinds, c.Margin))
        if (!finding.Passed)
            failed.push_back(finding.Rule + " at " + std::to_string(finding.Level) + (finding.WantsEasier ? ", easier" : ", harder"));
    EXPECT_EQ(failed, c.Failed);
}

const std::set<SpecialKind> Bomb{SpecialKind::Bomb};

// A level is hard when its free win rate is below that of the level before; more helpers alone do
// not make it so. In the first case the bands average 99.5% with 0.5 helpers and 96.5% with 1.38,
// so the second is harder on both counts. In the case with fewer helpers the second band averages
// 1.3 against 2.0 and fails although its win rate fell; its helpers drop level by level so that
// the breather after level 6 still passes. Two kinds first seen on one level give the same line
// twice.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurveChecksTest,
    ::testing::Values(
        CurveCase{"bands that rise with a breather after each hard level",
                  {{1, {100, 0.0}}, {2, {100, 0.5}}, {3, {100, 0.4}}, {4, {100, 0.6}}, {5, {97.5, 1.0}},
                   {6, {100, 0.9}}, {7, {95, 1.5}}, {8, {97.5, 1.2}}, {9, {97.5, 1.3}}, {10, {92.5, 2.0}}},
                  {}, 0.0, {}},
        CurveCase{"a hard level followed by a harder one", {{1, {100, 1.0}}, {2, {95, 1.5}}, {3, {90, 2.0}}}, {}, 0.0,
                  {"breather at 3, easier"}},
        CurveCase{"a breather won as often that takes more helpers", {{1, {100, 1.0}}, {2, {95, 2.0}}, {3, {95, 2.1}}}, {}, 0.0,
                  {"breather at 3, easier"}},
        CurveCase{"a breather won more often whatever its helpers", {{1, {100, 1.0}}, {2, {95, 2.0}}, {3, {97.5, 3.0}}}, {}, 0.0, {}},
        CurveCase{"a level as hard as the one before it is no hard level", {{1, {95, 1.0}}, {2, {95, 2.0}}, {3, {90, 2.5}}}, {}, 0.0, {}},
        CurveCase{"a band won more often with no helper than the band before",
                  Joined(Flat(1, 5, 90, 1.0), Flat(6, 10, 95, 2.0)), {}, 0.0, {"band at 10, harder"}},
        CurveCase{"a band that takes fewer helpers than the band before",
                  Joined(Flat(1, 5, 97.5, 2.0), {{6, {95, 1.5}}, {7, {95, 1.4}}, {8, {95, 1.3}}, {9, {95, 1.2}}, {10, {95, 1.1}}}),
                  {}, 0.0, {"band at 10, harder"}},
        CurveCase{"a band not yet whole is not judged", Joined(Flat(1, 5, 90, 1.0), Flat(6, 9, 95, 0.5)), {}, 0.0, {}},
        CurveCase{"a first bomb easier than both neighbours", {{1, {95, 1.5}}, {2, {97.5, 1.0}}, {3, {95, 1.2}}}, {{2, Bomb}, {3, Bomb}},
                  0.0, {}},
        CurveCase{"a first bomb harder than the level before it", {{1, {97.5, 1.0}}, {2, {97.5, 1.2}}, {3, {95, 1.5}}}, {{2, Bomb}}, 0.0,
                  {"first of a kind at 2, easier"}},
        CurveCase{"a first bomb no easier than the level after it", {{1, {95, 1.5}}, {2, {97.5, 1.0}}, {3, {97.5, 0.9}}}, {{2, Bomb}}, 0.0,
                  {"first of a kind at 3, harder"}},
        CurveCase{"a first bomb beside a first ascending card", {{1, {95, 1.5}}, {2, {97.5, 1.0}}, {3, {95, 1.2}}},
                  {{2, {SpecialKind::Bomb, SpecialKind::Ascending}}}, 0.0,
                  {"first of a kind at 2, harder", "first of a kind at 2, harder"}},
        CurveCase{"a first bomb among levels not measured", {}, {{4, Bomb}}, 0.0, {}},
        CurveCase{"a breather short of the margin of helpers", {{1, {100, 1.0}}, {2, {97.5, 1.5}}, {3, {97.5, 1.45}}}, {}, 0.1,
                  {"breather at 3, easier"}},
        CurveCase{"a breather within the margin without one", {{1, {100, 1.0}}, {2, {97.5, 1.5}}, {3, {97.5, 1.45}}}, {}, 0.0, {}}),
    ByCaseName{});

TEST(SpecialKindsTest, TellsSingleFromDoubleIceAndFindsEveryKind) {
    using LevelEditors::SavingSystem::CardData;
    // With the defaults the card is neither frozen nor wild, so only its type can bring a kind.
    auto card = [](int type, int ice = 0, bool wild = false) {
        CardData c;
        c.TypeID = type;
        c.FrozenCount = ice;
        c.IsWildCard = wild;
        return c;
    };
    const LevelEditors::SavingSystem::LevelData plain(3, 0, {card(1), card(0), card(12)});
    EXPECT_TRUE(content::KindsOf(plain).empty()) << "a hammer alone brings no ice";
    // Two layers of ice count as double ice only, not as single ice as well.
    const LevelEditors::SavingSystem::LevelData doubled(3, 0, {card(2, 2), card(12), card(12)});
    EXPECT_EQ(content::KindsOf(doubled), (std::set<SpecialKind>{SpecialKind::DoubleIce}));
    // Each of the six cards brings a kind of its own, so a kind that is missed or merged with
    // another lowers the count.
    const LevelEditors::SavingSystem::LevelData all(3, 0, {card(13, 0, true), card(2, 1), card(3, 2), card(14), card(15), card(16)});
    EXPECT_EQ(content::KindsOf(all).size(), 6u);
}

TEST(CurveReportTest, MarksEachFailedCheckAndCountsThePasses) {
    // Level 2 is hard after level 1, and level 3 is harder still. Three levels make no whole band
    // and no kinds are given, so this breather is the only check.
    const std::string report = CurveChecks::Report(CurveChecks::Check({{1, {100, 1.0}}, {2, {95, 1.5}}, {3, {90, 2.0}}}, {}));
    EXPECT_NE(report.find("FAIL  breather: after the hard level 2: level 3 (free 90.0%, helpers 2.00) is not easier than level 2"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("0 of 1 curve checks pass"), std::string::npos) << report;
}

}  // namespace
