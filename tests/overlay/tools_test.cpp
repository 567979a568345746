// The player's tools on the launched game: backpack, notepad, info line, owl and walkthrough.
#include <gtest/gtest.h>

#include <algorithm>

#include "overlay/world.h"
#include "support/launch.h"

namespace peakhaven {
namespace {

// Runs the launched game's tool functions and checks the results in the world, the saves, the
// shell's store and the sent analytics. SetUp goes to scene 1.1-6 and lets the arrival play out,
// so each test body starts in chapter 1, scene 6, which the hint tests count on. Slides,
// recharging and fading texts advance through runFor, while checks made right after a call show
// what that call did by itself.
struct Tools : ::testing::Test {
    // The launch needs the folder's path, so folder comes first; members are destroyed in reverse,
    // so the game ends while the folder object still exists.
    testing::TempFolder folder;
    testing::Launched launched{folder.path};
    World& world = launched.game->world();
    Saves& saves = launched.game->saves();

    void SetUp() override {
        launched.game->engine().scenes.gotoScene("1.1-6");
        launched.runFor(600);
    }
    bool inPockets(std::string_view item) const {
        return std::ranges::find(world.bag.spot, item) != world.bag.spot.end();
    }
    // Counts exact matches, so an id that merely starts the same is not included.
    int sent(std::string_view id) const {
        const auto& ids = launched.game->platform().analytics.sentSinceLaunch();
        return static_cast<int>(std::ranges::count(ids, std::string{id}));
    }
};

TEST_F(Tools, PagesOfTheBackpackFollowItsRows) {
    struct Case {
        int items;
        int pages;
    };
    // Six items fill a page and the seventh starts another: 25 items are four full pages and one
    // item, so 5. By the same sum 31 items would need 6, but the count stops at 5.
    for (const Case c : {Case{2, 1}, Case{6, 1}, Case{7, 2}, Case{25, 5}, Case{31, 5}}) {
        // Without emptying the table the cases would add up: 2 and then 6 items would be 8, which
        // is two pages.
        saves.recreate(Table::pockets);
        for (int i = 0; i < c.items; ++i) saves.insert(Table::pockets, "item " + std::to_string(i));
        makeBackpack(world);
        EXPECT_EQ(world.bag.pages, c.pages) << c.items << " items";
    }
}

TEST_F(Tools, APickUpOpensAtTheLastPageAndADropEmptiesThePocketAtOnce) {
    for (int i = 0; i < 6; ++i) saves.insert(Table::pockets, "stone " + std::to_string(i));
    pickupItem(world, "ladder");
    EXPECT_TRUE(world.bag.open);
    EXPECT_EQ(world.bag.page, 2);
    EXPECT_EQ(world.bag.spot[2], "ladder");
    launched.runFor(100);  // still sliding in
    // No time passes between the drop and the check, so dropItem itself has to refresh the
    // pockets, even in the middle of the slide.
    dropItem(world, "ladder");
    EXPECT_FALSE(inPockets("ladder")) << "the pockets show what is gone";
}

TEST_F(Tools, APickUpWhileTheBackpackClosesOpensItAgain) {
    pickupItem(world, "soap");
    launched.runFor(400);
    bagMoveScene(world);  // closing now
    launched.runFor(100);
    pickupItem(world, "pot of water");
    launched.runFor(600);
    EXPECT_TRUE(world.bag.open);
    EXPECT_FALSE(world.bag.moving);
    EXPECT_TRUE(inPockets("pot of water"));
}

TEST_F(Tools, ARefusalEmptiesTheHandAndTwoInOneSecondAreTheSame) {
    pickupItem(world, "soap");
    launched.runFor(400);
    // Put straight into the hand, so that the refusal has something to take away; "blank" stands
    // for an empty hand.
    world.bag.inHand = "soap";
    setInfoText(world, "wrong");
    const std::string first = infoLine(world);
    EXPECT_EQ(world.bag.inHand, "blank");
    EXPECT_NE(std::ranges::find(refusals, first), refusals.end());
    setInfoText(world, "wrong");
    EXPECT_EQ(infoLine(world), first);
    launched.runFor(5300);
    EXPECT_EQ(infoLine(world), "");
}

TEST_F(Tools, ANewClueTakesThePlaceOfTheBlankPageAndOpensOnIt) {
    drawClueInNotepad(world, "clue 1-14");
    // The words "clue text " mark a written clue: the list keeps the entry whole, while the page
    // shows what follows them.
    drawClueInNotepad(world, "clue text The code is 7.");
    EXPECT_EQ(cluesInNotepad(launched.game->shell()),
              (std::vector<std::string>{"clue 1-14", "clue text The code is 7."}));
    EXPECT_EQ(launched.game->shell().myData.whole("notepad_notepadPage", 0), 2);
    makeClues(world);
    EXPECT_TRUE(notepadOpen(world));
    EXPECT_EQ(world.notepad.pageText.text(), "The code is 7.");
    // Page 2 of 2 is open, so there is a way to the earlier page and none onwards.
    EXPECT_TRUE(world.notepad.clueUp.visible());
    EXPECT_FALSE(world.notepad.clueDown.visible());
}

TEST_F(Tools, AHintPointsAtTheFirstOpenStepAndACompletedStepEndsIt) {
    int hinted = 0;
    // Replaces the event's handler with a counter, so hinted tells how many taps really led to a
    // hint.
    world.owl.owlEventHint = [&] { ++hinted; };
    tapHintButton(world);
    EXPECT_EQ(hinted, 1);
    EXPECT_TRUE(world.owl.owlHintRunning);
    EXPECT_EQ(world.owl.owlHintScene, 6);
    EXPECT_EQ(world.owl.owlHintDetail, "get pot");
    EXPECT_EQ(sent("hint:gotHint:1.6-get pot"), 1);
    tapHintButton(world);  // spent: nothing for a few seconds
    EXPECT_EQ(hinted, 1);
    // Chapter, scene and detail name the very step the running hint points at, which is why the
    // hint ends with it.
    hintCompleted(world, 1, 6, "get pot");
    EXPECT_FALSE(world.owl.owlHintRunning);
    EXPECT_EQ(launched.game->shell().myData.whole("owlListComplete1", 0), 1);
    EXPECT_EQ(firstOpenStep(world).row, 2);
    launched.runFor(6000);
    tapHintButton(world);  // partly charged
    EXPECT_EQ(infoLine(world), "That ability is not yet fully charged back up.");
    EXPECT_EQ(hinted, 1);
}

TEST_F(Tools, WithEveryStepDoneAHintPointsAtTheLastRow) {
    for (int chapter = 1; chapter <= 5; ++chapter) clearChapterHints(world, chapter);
    EXPECT_TRUE(allStepsDone(world));
    // With nothing open there is still an answer: the last row, not an empty result.
    const OpenStep last = firstOpenStep(world);
    EXPECT_EQ(last.row, 186);
    EXPECT_EQ(last.step.detail, "use medallions");
}

TEST_F(Tools, ACompleteResetEndsARunningHintAndForgetsTheSteps) {
    // Completing the first step moves the first open one past row 1, so finding row 1 again after
    // the reset proves that the steps were forgotten.
    hintCompleted(world, 1, 6, "get pot");
    tapHintButton(world);
    ResetGameCompletely(launched.game->shell());
    EXPECT_FALSE(world.owl.owlHintRunning);
    EXPECT_FALSE(world.owl.hintCircle.visible());
    EXPECT_EQ(firstOpenStep(world).row, 1);
}

TEST_F(Tools, TheStuckDetectorOffersAHintOnceAndDoublesItsPatience) {
    Store& store = launched.game->shell().myData;
    store.set("tooLongHint", 30);
    store.set("timeSinceHintClear", 0);
    launched.runFor(30'000);
    EXPECT_TRUE(world.owl.askNeedHint.visible());
    EXPECT_EQ(store.whole("tooLongHint", 0), 60);
    // The fallback of -1 tells a counter set back to 0 from one that is missing.
    EXPECT_EQ(store.whole("timeSinceHintClear", -1), 0);
}

}  // namespace
}  // namespace peakhaven
