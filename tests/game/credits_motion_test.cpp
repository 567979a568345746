// The two rising screens, watched on the virtual clock: the credits page rises 520 units in 15 s and stays; the
// sound credits' lines start a second apart and rise at one speed, so that they keep one distance between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "menus/sound_credit_lines.h"
#include "support/launch.h"

namespace peakhaven {
namespace {

struct RisingScreen : ::testing::Test {
    testing::TempFolder folder;
    testing::Launched launched{folder.path};
    Display& display = launched.game->engine().display;

    void open(std::string_view scene) {
        launched.game->engine().scenes.gotoScene(scene);
        launched.runFor(0);
        opened = launched.now;
    }

    // To that many ms after the screen was made, to the frame.
    void at(Millis time) { launched.runFor(opened + time - launched.now); }

    // The top edge, on the screen, of every text of the sound credits' lines, in their order.
    [[nodiscard]] std::vector<double> lineTops() const {
        std::vector<double> tops;
        display.walk([&](const NodeData& node, int) {
            if (node.kind != NodeKind::text) return;
            for (const std::string_view line : soundCreditLines) {
                if (node.text == line) tops.push_back(node.y - node.height / 2);
            }
        });
        return tops;
    }

    [[nodiscard]] double pageTop() const {
        double top = 0;
        display.walk([&](const NodeData& node, int) {
            if (node.kind != NodeKind::image || node.path != "images/menu/menuCreditsMain.jpg") return;
            top = display.find(node.parent)->y + node.y - node.height / 2;
        });
        return top;
    }

    Millis opened = 0;
};

TEST_F(RisingScreen, SoundCreditLinesRiseOneAfterAnotherAndLeaveTheWindowEmpty) {
    open("sceneCreditsFX");
    ASSERT_EQ(lineTops().size(), soundCreditLines.size());
    at(990);
    for (const double top : lineTops()) EXPECT_DOUBLE_EQ(top, 280);

    // The first line's top clears the bottom bar's edge at 252 about 520 ms after it starts.
    at(1500);
    EXPECT_GT(lineTops()[0], 252);
    at(1540);
    EXPECT_LT(lineTops()[0], 252);

    at(20'000);
    const std::vector<double> tops = lineTops();
    const double speed = 430.0 / 8000;  // units a ms
    for (std::size_t i = 0; i < tops.size(); ++i) {
        const double moving = std::clamp(20'000.0 - 1000.0 * static_cast<double>(i + 1), 0.0, 8000.0);
        EXPECT_NEAR(tops[i], 280 - speed * moving, 1.0) << "line " << i + 1;
    }
    EXPECT_NEAR(tops[12] - tops[11], 53.75, 1.0);

    // The last line starts a second after the one before it and takes 8 s.
    at(static_cast<Millis>(soundCreditLines.size()) * 1000 + 8500);
    for (const double top : lineTops()) EXPECT_DOUBLE_EQ(top, -150);
}

TEST_F(RisingScreen, CreditsPageRisesOnceAndStays) {
    open("sceneCredits");
    EXPECT_DOUBLE_EQ(pageTop(), 0);
    at(7500);
    EXPECT_NEAR(pageTop(), -260, 2.0);
    at(15'000);
    EXPECT_DOUBLE_EQ(pageTop(), -520);
    at(60'000);
    EXPECT_DOUBLE_EQ(pageTop(), -520);
}

}  // namespace
}  // namespace peakhaven
