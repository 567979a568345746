// Give a Star Rating for a player signed in to the game service: the achievements view, never the rating pop-up.
// A script cannot sign in, since only a phone can.
#include <gtest/gtest.h>

#include <fstream>

#include "support/launch.h"

namespace peakhaven {
namespace {

TEST(RatingScreen, SignedInStarRatingShowsTheAchievementsAndNoRatingPopUp) {
    testing::TempFolder folder;
    std::ofstream{folder.path / "settings.toml"} << "product_page = \"https://example.com/peakhaven\"\n";
    testing::Launched launched{folder.path};
    Game& game = *launched.game;
    Shell& shell = game.shell();
    ASSERT_TRUE(shell.platform.gameService.signIn("iPhone OS"));
    shell.globals.loggedIntoGC = true;
    unlockAchievement(shell, "peakhaven_chapter1");
    game.engine().scenes.gotoScene("sceneRateUs");
    launched.runFor(600);

    game.touch(Phase::began, 1, {130, 207});
    game.touch(Phase::ended, 1, {130, 207});
    launched.runFor(20);
    const std::optional<Alert> shown = game.platform().alerts.current();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->title, "Achievements");
    EXPECT_NE(shown->message.find("peakhaven_chapter1"), std::string::npos);
    EXPECT_TRUE(launched.links.opened.empty());

    // Write a Review is the rating pop-up, signed in or not.
    game.platform().alerts.answer("OK");
    game.touch(Phase::began, 1, {350, 207});
    game.touch(Phase::ended, 1, {350, 207});
    launched.runFor(20);
    EXPECT_EQ(launched.links.opened, std::vector<std::string>{"https://example.com/peakhaven"});
}

}  // namespace
}  // namespace peakhaven
