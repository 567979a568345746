// The earthquake after the last medallion: the two pictures shake together by whole units, never more than one
// unit off their place, from the end of the first picture's growth to the moment the shaking stops, and then stand
// still until the throne room's talk takes over.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "support/launch.h"

namespace peakhaven {
namespace {

struct Picture {
    double x = 0, y = 0, width = 0;
};

Picture pictureOf(Game& game, std::string_view path) {
    Picture found;
    game.engine().display.walk([&](const NodeData& node, int) {
        if (node.kind == NodeKind::image && node.path == path) found = {node.x, node.y, node.width};
    });
    return found;
}

TEST(Earthquake, ThePicturesShakeTogetherByOneUnitAtMostAndComeToRest) {
    testing::TempFolder folder;
    testing::Launched launched{folder.path};
    Game& game = *launched.game;
    game.engine().scenes.gotoScene("5.5-9solved");
    const Millis start = launched.now;

    std::set<std::pair<double, double>> offsets;
    Picture rest;
    while (launched.now - start < 9800) {
        launched.runFor(16);
        const Millis t = launched.now - start;
        const Picture ring = pictureOf(game, "images/chapter5/5-9solved.jpg");
        const Picture chamber = pictureOf(game, "images/chapter5/5-win1.jpg");
        ASSERT_EQ(game.engine().scenes.current(), "5.5-9solved") << t;
        EXPECT_EQ(ring.x, chamber.x) << t;
        EXPECT_EQ(ring.y, chamber.y) << t;
        const double dx = ring.x - 240, dy = ring.y - 160;
        EXPECT_LE(std::abs(dx), 1) << t;
        EXPECT_LE(std::abs(dy), 1) << t;
        EXPECT_EQ(dx, std::round(dx)) << t;
        if (t < 1000) {
            EXPECT_EQ(dx * dx + dy * dy, 0) << t;
        }
        if (t > 1020 && t < 6400) offsets.insert({dx, dy});
        if (t > 1020) {
            EXPECT_EQ(ring.width, 504) << t;
        }
        if (t > 6550 && t < 6600) rest = ring;
        if (t > 6600) {
            EXPECT_EQ(ring.x, rest.x) << t;
            EXPECT_EQ(ring.y, rest.y) << t;
        }
    }
    // It really shook: many of the nine offsets were drawn.
    EXPECT_GE(offsets.size(), 6U);
    launched.runFor(400);
    EXPECT_EQ(game.engine().scenes.current(), "5.5-10winTalk");
}

}  // namespace
}  // namespace peakhaven
