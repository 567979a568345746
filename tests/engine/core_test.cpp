// The engine's clock, animations, touch routing and scene changes, driven by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/scenes.h"

namespace peakhaven {
namespace {

// Timers are added out of order to show that the due time decides. One advance to 40 runs a at 10,
// then the timer that a starts, at 15, and then c at 30. Nothing is left pending, so nextDue is
// empty.
TEST(Clock, FiresInDueOrderAndCancelledOrFiredHandlesAreHarmless) {
    Clock clock;
    std::vector<std::string> fired;
    clock.after(30, [&] { fired.push_back("c"); });
    const TimerId a = clock.after(10, [&] {
        fired.push_back("a");
        clock.after(5, [&] { fired.push_back("started by a"); });  // due at 15, inside this advance
    });
    const TimerId b = clock.after(20, [&] { fired.push_back("b"); });
    clock.cancel(b);
    clock.advanceTo(40);
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "started by a", "c"}));
    clock.cancel(a);  // long fired: nothing happens
    EXPECT_FALSE(clock.nextDue().has_value());
}

// Timers belong to the scene unless told otherwise, and cancelStash drops those. The run timer
// repeats through one large advance, firing at 10, 20 and 30 on the way to 35.
TEST(Clock, StashCancelLeavesTheRunTimers) {
    Clock clock;
    int scene = 0, run = 0;
    clock.after(10, [&] { ++scene; });
    clock.every(
        10, [&] { ++run; }, Lifetime::run);
    clock.cancelStash();
    clock.advanceTo(35);
    EXPECT_EQ(scene, 0);
    EXPECT_EQ(run, 3);
}

struct Animated : testing::Test {
    Display display;
    Animator animator;
    Node box = display.stage().rect({0, 0, 10, 10});
};

TEST_F(Animated, ReachesItsValuesAndStartsFromWhereTheDelayLeftIt) {
    bool done = false;
    // With the delay the motion runs from 50 to 150. At 100 half of it has passed: x is 5 + (105 -
    // 5) / 2 = 55, and alpha has fallen from 1 to 0.5.
    animator.animate(box, {.time = 100, .delay = 50, .x = 105.0, .alpha = 0.0, .onComplete = [&] { done = true; }});
    // Moved after animate but before a step, which shows that the start value is read when the
    // motion begins and not when it is asked for.
    box.moveTo(5, 5);  // before the delay ends: the animation starts from here
    animator.step(100);
    EXPECT_DOUBLE_EQ(box.position().x, 55);
    EXPECT_DOUBLE_EQ(box.alpha(), 0.5);
    EXPECT_FALSE(done);
    animator.step(150);
    EXPECT_DOUBLE_EQ(box.position().x, 105);
    EXPECT_TRUE(done);
    EXPECT_FALSE(animator.moving(150));
}

TEST_F(Animated, CancelledOrOrphanedAnimationsNeverComplete) {
    int completions = 0;
    Node other = display.stage().rect({0, 0, 5, 5});
    // The first completion ends the scene; the second, due in the same frame, belonged to it.
    animator.animate(box,
                     {.time = 10,
                      .x = 1.0,
                      .onComplete =
                          [&] {
                              ++completions;
                              animator.cancelStash();
                          }},
                     Lifetime::run);
    animator.animate(other, {.time = 10, .x = 1.0, .onComplete = [&] { ++completions; }});
    Node gone = display.stage().rect({0, 0, 5, 5});
    // Also of the run lifetime, so cancelStash does not reach it. It is the removal of its node
    // that ends it without a completion.
    animator.animate(gone, {.time = 10, .x = 1.0, .onComplete = [&] { ++completions; }}, Lifetime::run);
    gone.remove();
    animator.step(20);
    EXPECT_EQ(completions, 1);
    // Finished, cancelled and orphaned animations must all be gone, not merely silent.
    EXPECT_TRUE(animator.empty());
}

// Removing a group takes its children with it. Handles held elsewhere stay usable: calls on them
// chain and change nothing, and the position reads as the origin. The new rect may occupy the old
// slot, and the old handle must still not take it for its own node.
TEST(Display, HandlesToRemovedNodesDoNothing) {
    Display display;
    Group group = display.stage().group();
    Node child = group.image("images/a.png", {10, 10}, {4, 4});
    group.remove();
    EXPECT_FALSE(child.alive());
    child.moveTo(3, 3).setAlpha(0.5).show();
    EXPECT_EQ(child.position(), (Point{0, 0}));
    Node reused = display.stage().rect({0, 0, 1, 1});  // may take the freed slot
    EXPECT_TRUE(reused.alive());
    EXPECT_FALSE(child.alive());
}

struct Routing : testing::Test {
    Display display;
    // Built from the display, so it has to be declared after it.
    Input input{display};
    std::vector<std::string> heard;

    // Adds a touch area that records what it hears as "name:phase", with 0 for began, 1 for moved
    // and 2 for ended. The takes flag governs touches alone: taps are always accepted, even by an
    // area that declines touches. Areas added later lie on top.
    Node area(const std::string& name, Area box, bool takes = true) {
        Node node = display.stage().touchArea(box);
        node.onTouch([this, name, takes](Node, const TouchEvent& e) {
            heard.push_back(name + ":" + std::to_string(static_cast<int>(e.phase)));
            return takes;
        });
        node.onTap([this, name](Node, const TapEvent&) {
            heard.push_back(name + ":tap");
            return true;
        });
        return node;
    }
    // A press and release at one point by finger 1, which yields up to three events: began, ended
    // and the tap made from them.
    void tap(Point p) {
        input.touch(Phase::began, 1, p);
        input.touch(Phase::ended, 1, p);
    }
};

TEST_F(Routing, TouchesGoTopDownUntilTakenAndTapsApart) {
    area("below", {0, 0, 100, 100});
    area("declines", {0, 0, 100, 100}, false);
    tap({50, 50});
    // Began and ended each pass the declining node on to the one below; the tap is routed on its own.
    EXPECT_EQ(heard, (std::vector<std::string>{"declines:0", "below:0", "declines:2", "below:2", "declines:tap"}));
}

TEST_F(Routing, HiddenNodesTakeTouchesOnlyWhenHitTestable) {
    Node hidden = area("hidden", {0, 0, 50, 50});
    hidden.setHitTestable(false);  // touch areas are hidden; without this they take nothing
    tap({10, 10});
    EXPECT_TRUE(heard.empty());
    hidden.setHitTestable(true);
    hidden.setAlpha(0.01);
    tap({10, 10});
    // Began, ended and the tap. The area is heard even at an alpha of 0.01.
    EXPECT_EQ(heard.size(), 3U);
}

TEST_F(Routing, ATurnedNodeIsHitByItsTurnedBox) {
    Node bar = area("bar", {0, 0, 100, 10});  // centre (50, 5)
    bar.setRotation(90);                      // now 10 wide and 100 high about the same centre
    // Turned, the bar covers x 45 to 55 and y -45 to 55. The first point is inside the turned box
    // alone, the second inside the upright one alone, so just the first may be heard.
    tap({50, 40});
    tap({90, 5});
    EXPECT_EQ(heard, (std::vector<std::string>{"bar:0", "bar:2", "bar:tap"}));
}

TEST_F(Routing, AFocusHasEveryPhaseOfItsFingerAndEndsWithIt) {
    Node piece = area("piece", {0, 0, 20, 20});
    area("elsewhere", {200, 200, 20, 20});
    // Replaces the listener that area set, so each phase is written down once.
    piece.onTouch([&](Node self, const TouchEvent& e) {
        heard.push_back("piece:" + std::to_string(static_cast<int>(e.phase)));
        // The focus is taken as the finger comes down. Without it the move and the release at
        // (210, 210) would be routed by position, to the other area.
        if (e.phase == Phase::began) input.setFocus(self, e.finger);
        return true;
    });
    input.touch(Phase::began, 1, {10, 10});
    input.touch(Phase::moved, 1, {210, 210});
    input.touch(Phase::ended, 1, {210, 210});
    // The same finger pressing again now reaches the area under it, which shows that the focus
    // ended with the release. The drag itself produced no tap on either area.
    tap({210, 210});
    EXPECT_EQ(heard, (std::vector<std::string>{"piece:0", "piece:1", "piece:2", "elsewhere:0", "elsewhere:2",
                                               "elsewhere:tap"}));
}

TEST_F(Routing, ATouchThatStartsASceneChangeLosesItsTapAndASecondFingerIsIgnored) {
    Node door = area("door", {0, 0, 50, 50});
    door.onTouch([&](Node, const TouchEvent& e) {
        heard.push_back("door");
        // Blocks input from inside the release, before the tap is routed. The tap is dropped, not
        // held back: unblocking later does not deliver it.
        if (e.phase == Phase::ended) input.block();  // a scene change begins
        return true;
    });
    input.touch(Phase::began, 1, {10, 10});
    input.touch(Phase::began, 2, {20, 20});  // multitouch is off
    input.touch(Phase::ended, 2, {20, 20});
    input.touch(Phase::ended, 1, {10, 10});
    input.unblock();
    // Two entries, the began and ended of finger 1. A second finger that was let through would add
    // more, and a tap would show as "door:tap".
    EXPECT_EQ(heard, (std::vector<std::string>{"door", "door"}));
}

// A scene that writes down what happens to it.
struct Recorder : Scene {
    // Logged in the constructor, so "load" marks the moment the loader makes the scene, ahead of
    // create.
    Recorder(std::string n, std::vector<std::string>& l, Clock& c) : name(std::move(n)), log(l), clock(c) {
        log.push_back("load " + name);
    }
    void create(Group) override {
        log.push_back("create " + name);
        // Captures the scene itself and has the default lifetime, so it must be cancelled when the
        // scene is left. A line from a scene that has gone would show that it was not.
        clock.after(1000, [this] { log.push_back("late timer of " + name); });
    }
    void enter() override { log.push_back("enter " + name); }
    void exit() override { log.push_back("exit " + name); }
    void destroy() override { log.push_back("destroy " + name); }
    std::string name;
    std::vector<std::string>& log;
    Clock& clock;
};

struct Changing : testing::Test {
    std::vector<std::string> log;  // outlives the scenes, which write into it when they are destroyed
    Display display;
    Clock clock;
    Animator animator;
    Input input{display};
    // Declared last and therefore destroyed first, while the display, clock, animator and input it
    // refers to still exist.
    SceneManager scenes{display, clock, animator, input, display.stage().group()};

    Changing() {
        // The loader answers null for one name, which is how the manager learns that a scene is
        // unknown. The name is copied into the recorder because a string_view does not own its
        // text.
        scenes.setLoader([this](std::string_view name) -> std::unique_ptr<Scene> {
            if (name == "nowhere") return nullptr;
            return std::make_unique<Recorder>(std::string{name}, log, clock);
        });
    }
    // Plays frames 16 ms apart, timers before animations in each. It stops at the last whole
    // frame: from 0, runTo(600) ends at 592. A following call repeats that frame and goes on.
    void runTo(Millis t) {
        for (Millis now = clock.now(); now <= t; now += 16) {
            clock.advanceTo(now);
            animator.step(now);
        }
    }
};

TEST_F(Changing, RunsExitLoadCreateTransitionEnterAndCancelsWhatTheLeftSceneStarted) {
    scenes.gotoScene("a", {TransitionKind::none, 0});
    // Drops the lines from entering a, so the comparisons below see the change to b alone.
    log.clear();
    scenes.gotoScene("b", {TransitionKind::crossFade, 500});
    EXPECT_TRUE(scenes.changing());
    EXPECT_TRUE(input.blocked());
    // Exit, load and create happen within gotoScene itself. Destroying a and entering b wait for
    // the 500 ms fade.
    EXPECT_EQ(log, (std::vector<std::string>{"exit a", "load b", "create b"}));
    runTo(600);
    EXPECT_FALSE(scenes.changing());
    EXPECT_FALSE(input.blocked());
    // Runs past 1000, when the timers of both scenes would be due. Only b's is heard, since a's
    // was cancelled.
    runTo(2000);
    EXPECT_EQ(log,
              (std::vector<std::string>{"exit a", "load b", "create b", "destroy a", "enter b", "late timer of b"}));
}

TEST_F(Changing, AChangeAskedForMeanwhileFollowsAndAnUnknownSceneIsReported) {
    std::string unknown;
    scenes.onUnknown([&](std::string_view name) { unknown = name; });
    scenes.gotoScene("a", {TransitionKind::none, 0});
    scenes.gotoScene("b");
    scenes.gotoScene("c");  // while b fades in: c follows it
    // Long enough for both changes, the fade to b and then the one to c that waited for it.
    runTo(1200);
    EXPECT_EQ(scenes.current(), "c");
    scenes.gotoScene("nowhere");
    EXPECT_EQ(unknown, "nowhere");
    // A name that cannot be loaded must not leave input blocked, or the player would be stuck in
    // the current scene.
    EXPECT_FALSE(input.blocked());
}

}  // namespace
}  // namespace peakhaven
