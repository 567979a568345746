// The drawer panel's rules: which gem settings bring every tile upright for each drawn angle, how few taps reach
// one, and how long the last tile turns.
#include "chapters/chapter1/drawer_gems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace peakhaven {
namespace {

constexpr int L = DrawerGems::light, M = DrawerGems::medium, D = DrawerGems::dark;

DrawerGems with(int drawn, const std::array<std::vector<int>, DrawerGems::tiles + 1>& chains) {
    DrawerGems panel = DrawerGems::start(drawn);
    for (int tile = 1; tile <= DrawerGems::tiles; ++tile) {
        for (std::size_t gem = 0; gem < chains[tile].size(); ++gem) panel.gems[tile][gem] = chains[tile][gem];
    }
    return panel;
}

TEST(DrawerGems, OneWinningSettingForEachDrawnAngle) {
    struct Case {
        int drawn;
        std::vector<int> first, seventh;  // the tiles whose start depends on the drawn angle
    };
    const Case cases[] = {{90, {L, L}, {L, L, D}}, {180, {M, D}, {L, L, M}}, {270, {L, D}, {L, L, L}}};
    for (const Case& c : cases) {
        const DrawerGems panel = with(c.drawn, {{{}, c.first, {L, M}, {L, L}, {M}, {D}, {M, D}, c.seventh, {L, M, M}}});
        EXPECT_TRUE(panel.wins()) << c.drawn;
        for (const Case& other : cases) {
            if (other.drawn == c.drawn) continue;
            EXPECT_FALSE(
                with(other.drawn, {{{}, c.first, {L, M}, {L, L}, {M}, {D}, {M, D}, c.seventh, {L, M, M}}}).wins())
                << "the setting for " << c.drawn << " under " << other.drawn;
        }
    }
}

TEST(DrawerGems, TheStartNeverWinsAndItsLastTileTurnsForTwoSecondsAndAHalfAndAFifth) {
    for (int drawn : {90, 180, 270}) {
        const DrawerGems panel = DrawerGems::start(drawn);
        EXPECT_FALSE(panel.wins());
        EXPECT_EQ(panel.finalAngle(2), 630);
        EXPECT_TRUE(DrawerGems::upright(panel.finalAngle(4)));
        EXPECT_TRUE(DrawerGems::upright(panel.finalAngle(5)));
        EXPECT_EQ(panel.lastTileTime(), 2700) << drawn;
    }
}

TEST(DrawerGems, ATapDarkensAGemAndDarkTurnsLightAgain) {
    DrawerGems panel = DrawerGems::start(90);
    const std::array<int, 4> cycle{M, D, L, M};
    for (int expected : cycle) {
        panel.tap(1, 0);
        EXPECT_EQ(panel.gems[1][0], expected);
    }
    panel.tap(4, 1);  // tile 4 has one gem only
    EXPECT_EQ(panel.gems[4], (std::array<int, 3>{M, 0, 0}));
}

// Each gem is tapped on its own, so the fewest taps to a win add up tile by tile over the settings that bring
// that tile upright.
TEST(DrawerGems, TheFewestTapsToAWinAreNineOrEleven) {
    struct Case {
        int drawn, taps;
    };
    for (const Case c : {Case{90, 9}, Case{180, 11}, Case{270, 9}}) {
        const DrawerGems start = DrawerGems::start(c.drawn);
        int total = 0;
        for (int tile = 1; tile <= DrawerGems::tiles; ++tile) {
            const int length = DrawerGems::chainLength[tile];
            int fewest = 100;
            std::array<int, 3> setting{L, L, L};
            for (int code = 0; code < 27; ++code) {
                int taps = 0;
                DrawerGems panel = start;
                for (int gem = 0, rest = code; gem < length; ++gem, rest /= 3) {
                    setting[gem] = rest % 3 + 1;
                    taps += (setting[gem] - start.gems[tile][gem] + 3) % 3;
                    panel.gems[tile][gem] = setting[gem];
                }
                if (DrawerGems::upright(panel.finalAngle(tile))) fewest = std::min(fewest, taps);
            }
            total += fewest;
        }
        EXPECT_EQ(total, c.taps) << c.drawn;
    }
}

// Over every gem setting the last tile stops between 1.7 and 3.7 seconds, and never before another tile.
TEST(DrawerGems, TheLastTileStopsLastAndNeverMoreThanAFifthAfterTheLongestTurn) {
    for (int drawn : {90, 180, 270}) {
        DrawerGems panel = DrawerGems::start(drawn);
        int least = 1'000'000, most = 0;
        // Only the sums matter: each tile's sum runs from its chain's length to three times it.
        std::array<int, DrawerGems::tiles + 1> sums{};
        const auto search = [&](auto& self, int tile) -> void {
            if (tile > DrawerGems::tiles) {
                const int last = panel.lastTileTime();
                int longest = 0;
                for (int t = 1; t <= DrawerGems::tiles; ++t) {
                    longest = std::max(longest, DrawerGems::turnTime(panel.finalAngle(t)));
                }
                ASSERT_GE(last, longest);
                ASSERT_LE(last, longest + 200);
                least = std::min(least, last);
                most = std::max(most, last);
                return;
            }
            const int length = DrawerGems::chainLength[tile];
            for (sums[tile] = length; sums[tile] <= 3 * length; ++sums[tile]) {
                panel.gems[tile] = {};
                int rest = sums[tile];
                for (int gem = 0; gem < length; ++gem) {
                    panel.gems[tile][gem] = std::min(D, rest - (length - gem - 1));
                    rest -= panel.gems[tile][gem];
                }
                self(self, tile + 1);
            }
        };
        search(search, 1);
        EXPECT_GE(least, 1700) << drawn;
        EXPECT_LE(most, 3700) << drawn;
    }
}

}  // namespace
}  // namespace peakhaven
