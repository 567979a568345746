// The disk board's view: a disk caught while it glides back is put down on its cell, never between cells.
#include <gtest/gtest.h>

#include "support/launch.h"

namespace peakhaven {
namespace {

TEST(DiskBoardView, ADiskCaughtWhileItGlidesGoesBackToItsCell) {
    testing::TempFolder folder;
    testing::Launched launched{folder.path};
    launched.game->engine().scenes.gotoScene("1.1-4");
    launched.runFor(600);
    constexpr Point cell3{140, 160};  // white 3, which has no move from the start
    constexpr Point away{200, 200};
    launched.game->touch(Phase::began, 1, cell3);
    launched.game->touch(Phase::moved, 1, away);
    launched.game->touch(Phase::ended, 1, away);
    launched.runFor(50);
    const Point halfway{(cell3.x + away.x) / 2, (cell3.y + away.y) / 2};
    launched.game->touch(Phase::began, 1, halfway);
    launched.game->touch(Phase::ended, 1, halfway);
    launched.runFor(300);
    const auto hits = launched.game->engine().input.hitsAt(cell3);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().path(), "images/chapter1/1-4white.png");
    EXPECT_EQ(hits.front().position(), cell3);
}

}  // namespace
}  // namespace peakhaven
