/*
 * Raises streak counts by hand and checks which banner appears and when it goes. The parameterised
 * test sends one count on a fresh level and compares the shown banners before and after
 * BannerLength. The replay test sends a second count while the first banner is still up.
 */
#include "content/scenes/InGameScreenArt.h"
#include "game/core/events/ComboManagerEvents.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using Cards::Events::ComboManagerEvents;

struct StreakCase {
    int Streak;
    const char* Banner;  // null: none
};

class StreakBannerTest : public GameFixture, public ::testing::WithParamInterface<StreakCase> {
protected:
    // Gathers all shown banners instead of stopping at the first, so an extra banner beside the
    // right one fails the comparison too.
    std::vector<std::string> BannersShown() {
        std::vector<std::string> shown;
        for (const char* name : {"GoodStreak", "GreatStreak", "StreakOnFire"})
            if (Shown(name)) shown.push_back(name);
        return shown;
    }
};

// Divisibility by 3 is asked first, then by 10, then by 5.
TEST_P(StreakBannerTest, ShowsTheBannerOfTheStreakAndHidesItWhenItsAnimationEnds) {
    const StreakCase& c = GetParam();
    StartAndDeal(0, {{1, {0.0f, 6.0f}}});
    ComboManagerEvents::OnStreakIncreased.Invoke(c.Streak);
    const std::vector<std::string> expected = c.Banner ? std::vector<std::string>{c.Banner} : std::vector<std::string>{};
    EXPECT_EQ(BannersShown(), expected) << c.Streak;
    Run(content::InGameScreenArt::BannerLength);
    EXPECT_TRUE(BannersShown().empty()) << c.Streak;
}

// 15 divides by 3 and 5, and 30 by 3, 5 and 10, yet both expect the banner of 3. 10 and 20 also
// divide by 5 but expect the banner of 10. 4 and 1 divide by none of the three.
INSTANTIATE_TEST_SUITE_P(Streaks, StreakBannerTest,
                         ::testing::Values(StreakCase{15, "GoodStreak"}, StreakCase{30, "GoodStreak"}, StreakCase{3, "GoodStreak"},
                                           StreakCase{10, "StreakOnFire"}, StreakCase{20, "StreakOnFire"},
                                           StreakCase{5, "GreatStreak"}, StreakCase{25, "GreatStreak"}, StreakCase{4, nullptr},
                                           StreakCase{1, nullptr}),
                         [](const auto& info) { return "Streak" + std::to_string(info.param.Streak); });

using StreakBannerReplayTest = GameFixture;

TEST_F(StreakBannerReplayTest, ABannerStillShowingStartsOverForTheNextStreak) {
    StartAndDeal(0, {{1, {0.0f, 6.0f}}});
    ComboManagerEvents::OnStreakIncreased.Invoke(3);
    // The first banner has 0.3 s left when 6 asks for the same one. Another 0.5 s later the first
    // run would be over by 0.2 s, so the banner still shows only if it started again.
    Run(content::InGameScreenArt::BannerLength - 0.3f);
    ComboManagerEvents::OnStreakIncreased.Invoke(6);
    Run(0.5f);
    EXPECT_TRUE(Shown("GoodStreak"));
}

}  // namespace
}  // namespace game_test
