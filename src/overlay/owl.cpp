/*
 * Runs the owl helper: its mode for the scene, its hint and solve abilities with their charges,
 * the question box and the record of walkthrough steps done. setOwl picks which pictures show and
 * which buttons answer. A tap, or a Yes in the question box, leads to tapHintButton or runSolve,
 * which spend charge and call the handler held in the shared Owl struct. Timers started by
 * buildOwl refill the charges and watch for a player who is stuck. Charges and done flags are
 * mirrored in the store, and buildOwl reads them back, so it has to run before the rest.
 */
#include "overlay/owl.h"

#include <fmt/format.h>

#include <algorithm>

#include "overlay/labels.h"
#include "overlay/world.h"

namespace peakhaven {

namespace {

#include "overlay/walkthrough_rows.inc"

constexpr std::size_t allScenesKept = 40;
constexpr std::size_t scenesKept = 10;
// The time of one growth or one shrinking, so a full pulse takes two seconds.
constexpr Millis pulseTime = 1000;
constexpr Millis solveTime = 1500;
// The least charge at which a tap gets an answer. A use sets the charge to 1, so four refills of
// one second each bring it back to 5, and taps before that are ignored in silence.
constexpr int chargeUsable = 5;
constexpr std::string_view notCharged = "That ability is not yet fully charged back up.";

Store& store(World& world) { return world.shell.myData; }
Animator& animator(World& world) { return world.shell.engine.animator; }

void designEvent(World& world, const std::string& id, std::optional<double> value = std::nullopt) {
    world.shell.platform.analytics.designEvent(id, value);
}

std::string stepName(const WalkthroughStep& step) {
    return fmt::format("{}.{}-{}", step.chapter, step.scene, step.detail);
}

// Adds a name to a history, drops the oldest beyond the limit, and rewrites the published text
// from what is left, as in "a # b # c". Repeats are kept, so the same scene entered twice appears
// twice.
void remember(std::deque<std::string>& list, std::size_t kept, const std::string& name, std::string& published) {
    list.push_back(name);
    while (list.size() > kept) list.pop_front();
    published.clear();
    for (const std::string& scene : list) {
        if (!published.empty()) published += " # ";
        published += scene;
    }
}

// The cover slides up off the coloured bar as the charge grows: its centre is at y 45 for charge
// 0, which hides the bar, and at y 8 for a full one, which bares the bar's lowest 37 units. The
// cast keeps the division from dropping fractions.
void placeMeter(World& world, int charge, int full) {
    world.owl.meterCover.moveTo(9, 45 - static_cast<double>(charge) * 37 / full);
}

// Empties one ability's charge in memory and in the store. The reference and the key must belong
// to the same ability, or the saved charge would no longer match the one in use. The lowest charge
// is 1, the same floor that buildOwl clamps to.
void spend(World& world, int& charge, std::string_view key) {
    charge = 1;
    world.owl.meterCover.moveTo(9, 50);
    store(world).setIfNew("owlSolveCount", solveChargeFull);
    store(world).setIfNew("owlHintCount", hintChargeFull);
    store(world).set(key, 1);
}

// Adds one point of charge and saves it, stopping at full. Both abilities refill in whatever mode
// the owl is, but they share one meter cover, so it is moved only when the owl is in the mode of
// the ability being refilled.
void recharge(World& world, int& charge, int full, std::string_view key, OwlMode shownIn) {
    if (charge >= full) return;
    ++charge;
    store(world).setIfNew("owlSolveCount", solveChargeFull);
    store(world).setIfNew("owlHintCount", hintChargeFull);
    store(world).set(key, charge);
    if (world.owl.owlStatus == shownIn) placeMeter(world, charge, full);
}

// Sends the play seconds since the last use of an ability, from the second use on.
void reportTimeBetween(World& world, std::string_view lastKey, const std::string& eventId) {
    store(world).setIfNew("SecondsPlayedSoFar", 0);
    store(world).setIfNew(lastKey, 0);
    const double now = store(world).number("SecondsPlayedSoFar", 0);
    const double last = store(world).number(lastKey, 0);
    // A stored 0 means the ability has not been used yet, so the first use only records its time.
    // With a last use at 300 and now at 420, the event carries 120.
    if (last != 0) designEvent(world, eventId, now - last);
    store(world).set(lastKey, now);
}

// Runs one half of the pulse and starts the other half when it ends, with growing turned round.
// The hint circle alone carries the callback and so sets the pace for the backpack circle too. The
// old animations are cancelled first, so a restart does not leave two chains running.
void pulse(World& world, bool growing) {
    Owl& owl = world.owl;
    animator(world).cancel(owl.circleAnimation);
    animator(world).cancel(owl.bagCircleAnimation);
    if (!owl.pulsing) return;
    const double size = growing ? owl.pulseSize.width : 60;
    const double height = growing ? owl.pulseSize.height : 60;
    owl.hintCircle.setRotation(growing ? 181 : 1);
    owl.hintBagCircle.setRotation(growing ? 181 : 1);
    owl.circleAnimation = animator(world).animate(owl.hintCircle,
                                                  {.time = pulseTime,
                                                   .width = size,
                                                   .height = height,
                                                   .rotation = growing ? 359.0 : 180.0,
                                                   .onComplete = [&world, growing] { pulse(world, !growing); }},
                                                  Lifetime::run);
    owl.bagCircleAnimation = animator(world).animate(
        owl.hintBagCircle, {.time = pulseTime, .width = size, .height = height, .rotation = 359.0}, Lifetime::run);
}

// The owl's question box: the frame with Yes and No, and one question group on it.
void showQuestion(World& world, Group question) {
    world.owl.ask.setVisible(true).setHitTestable(true);
    question.setVisible(true).setHitTestable(true);
}

void closeQuestionSoon(World& world) {
    world.shell.engine.clock.after(100, [&world] { hideOwlQuestions(world); });
}

// The visible group tells which question was asked, so it is read before the box is closed. A Yes
// to either solve question goes straight to runSolve, which does not look at the charge, while a
// hint goes through tapHintButton, which does.
void answerYes(World& world) {
    Owl& owl = world.owl;
    if (owl.askNeedSolve.visible() || owl.askSolve.visible()) {
        runSolve(world);
    } else if (owl.askNeedHint.visible()) {
        tapHintButton(world);
    }
    closeQuestionSoon(world);
}

// A button of the question box: pressed while the finger is down, acting when it lifts wherever it is.
void makeQuestionButton(Node area, Node pressed, std::function<void()> act) {
    area.setHitTestable(true);
    area.onTouch([pressed, act = std::move(act)](Node, const TouchEvent& event) mutable {
        if (event.phase == Phase::began) {
            pressed.show();
        } else if (event.phase == Phase::ended || event.phase == Phase::cancelled) {
            pressed.hide();
            act();
        }
        return true;
    });
    // The touch handler has already acted when the finger lifts, so the tap is only taken here and
    // kept from what lies below.
    area.onTap([](Node, const TapEvent&) { return true; });
}

void buildQuestionBox(World& world) {
    Owl& owl = world.owl;
    const Shell& shell = world.shell;
    owl.ask = world.groups.owlAsk;
    Node frame = owl.ask.image("images/menu/menuSmallTwoButton.jpg", {240, 160}, {434, 158});
    frame.onTouch([](Node, const TouchEvent&) { return true; });
    frame.onTap([](Node, const TapEvent&) { return true; });
    owl.yesPressed = owl.ask.image("images/menu/menuSmallTwoButtonLeft.png", {240, 150}, {480, 320});
    owl.noPressed = owl.ask.image("images/menu/menuSmallTwoButtonRight.png", {240, 150}, {480, 320});
    owl.yesPressed.hide();
    owl.noPressed.hide();
    const LabelStyle answer{.size = 24, .width = 120, .align = Align::centre};
    outlinedLabel(shell, owl.ask, "Yes", {80, 178}, answer);
    outlinedLabel(shell, owl.ask, "No", {287, 178}, answer);
    makeQuestionButton(owl.ask.touchArea({60, 170, 160, 50}), owl.yesPressed, [&world] { answerYes(world); });
    makeQuestionButton(owl.ask.touchArea({265, 170, 160, 50}), owl.noPressed, [&world] { closeQuestionSoon(world); });

    owl.askSolve = world.groups.owlAskSolve;
    owl.askNeedHint = world.groups.owlAskNeedHint;
    owl.askNeedSolve = world.groups.owlAskNeedSolve;
    outlinedLabel(shell, owl.askSolve, "Do you want the owl to solve this puzzle for you?", {50, 100},
                  {.size = 18, .width = 380, .align = Align::centre});
    const std::array<std::pair<Group, std::string_view>, 2> prompts{{
        {owl.askNeedHint,
         "You haven't found or solved anything for a while, would you like to get a hint from the owl?"},
        {owl.askNeedSolve,
         "You've been working on this puzzle a long time, would you like to use the owl to solve it?"},
    }};
    for (std::size_t i = 0; i < prompts.size(); ++i) {
        Group group = prompts[i].first;
        outlinedLabel(shell, group, prompts[i].second, {50, 100}, {.size = 16, .width = 380, .align = Align::centre});
        group.image("images/menu/buttons/menuBulletPoint.png", {230, 260}, {200, 40});
        Node pressed = group.image("images/menu/buttons/menuBulletPointSelected.png", {230, 260}, {200, 40});
        pressed.hide();
        owl.dontAskPressed[i] = pressed;
        outlinedLabel(shell, group, "Don't Ask Again", {160, 240}, {.size = 24, .width = 200, .align = Align::centre});
        makeQuestionButton(group.touchArea({130, 240, 200, 40}), pressed, [&world] {
            // One flag serves both prompts: refusing either the hint or the solve offer stops the
            // two of them, as tickStuckDetector returns early on it.
            store(world).set("dontAskHint", 1);
            closeQuestionSoon(world);
        });
    }
    hideOwlQuestions(world);
}

// Called every 10 seconds, and adds 10 to the counters of the current mode. In a puzzle it offers
// a solve, on a path a hint; in the other modes, the fake ones included, no time is counted.
void tickStuckDetector(World& world) {
    Owl& owl = world.owl;
    Store& data = store(world);
    if (data.number("dontAskHint", 0) != 0) return;
    const std::string& scene = world.shell.engine.scenes.current();
    if (owl.owlStatus == OwlMode::puzzle) {
        const std::string timer = scene + "puzzleTimer", prompted = scene + "puzzlePrompted";
        data.setIfNew(timer, 0);
        data.set(timer, data.number(timer, 0) + 10);
        // Two counters run side by side: the stored one adds up over visits to the scene and is
        // reported by hintCompleted, while this one restarts in setOwl and decides when to ask.
        owl.visitPuzzleTime += 10;
        data.setIfNew(prompted, 0);
        if (owl.visitPuzzleTime >= data.number("tooLongPuzzle", 240) && data.number(prompted, 0) == 0) {
            // Doubling makes the offers rarer: the first comes after 240 seconds in one visit, the
            // next needs 480. The prompted flag is stored under the scene's name, so a puzzle asks
            // once.
            data.set("tooLongPuzzle", data.number("tooLongPuzzle", 240) * 2);
            data.set(prompted, 1);
            showQuestion(world, owl.askNeedSolve);
        }
    } else if (owl.owlStatus == OwlMode::path) {
        data.setIfNew("timeSinceHintClear", 0);
        data.set("timeSinceHintClear", data.number("timeSinceHintClear", 0) + 10);
        if (data.number("timeSinceHintClear", 0) >= data.number("tooLongHint", 300)) {
            // Unlike the puzzle offer, this one can come again in the same scene. The count starts
            // over and the limit doubles, from 300 to 600 seconds, before the question is shown.
            data.set("timeSinceHintClear", 0);
            data.set("tooLongHint", data.number("tooLongHint", 300) * 2);
            showQuestion(world, owl.askNeedHint);
        }
    }
}

void enable(Node button, bool on) { button.setHitTestable(on); }

}  // namespace

std::string_view owlModeName(OwlMode mode) {
    switch (mode) {
        case OwlMode::none:
            return "";
        case OwlMode::menu:
            return "menu";
        case OwlMode::path:
            return "path";
        case OwlMode::pathFake:
            return "pathFake";
        case OwlMode::puzzle:
            return "puzzle";
        case OwlMode::puzzleFake:
            return "puzzleFake";
    }
    // The switch has no default, so a compiler can warn when a new mode lacks a name. This line
    // covers a value outside the enum.
    return "";
}

const std::vector<WalkthroughStep>& walkthroughSteps() {
    static const std::vector<WalkthroughStep> steps{walkthrough.begin(), walkthrough.end()};
    return steps;
}

void buildOwl(World& world) {
    Owl& owl = world.owl;
    Store& data = store(world);
    data.setIfNew("owlSolveCount", solveChargeFull);
    data.setIfNew("owlHintCount", hintChargeFull);
    data.setIfNew("dontAskHint", 0);
    data.setIfNew("tooLongPuzzle", 240);
    data.setIfNew("tooLongHint", 300);
    // A saved charge outside the range is pulled back into it, so the meter position and the
    // comparisons with full hold from the start.
    owl.solveCharge = std::clamp(data.whole("owlSolveCount", solveChargeFull), 1, solveChargeFull);
    owl.hintCharge = std::clamp(data.whole("owlHintCount", hintChargeFull), 1, hintChargeFull);
    owl.soundSolve = world.shell.engine.audio.loadSound("audio/sounds/owlSolve.wav");

    owl.group = world.groups.owl;
    Group g = owl.group;
    owl.hintBar = g.image("images/buttons/owlButtonsRed.jpg", {9, 45}, {18, 90});
    owl.solveBar = g.image("images/buttons/owlButtonsBlue.jpg", {9, 45}, {18, 90});
    // Made after both bars so that it lies on top of them; the part of a bar it leaves bare is the
    // meter's reading.
    owl.meterCover = g.image("images/buttons/owlButtonsEmpty.jpg", {9, 45}, {18, 90});
    owl.topBar = g.image("images/buttons/owlButtonsTop.png", {-100, 16}, {100, 32});
    owl.hintOwl = g.image("images/buttons/owlButtonsHint.png", {50, 50}, {100, 100});
    owl.solveOwl = g.image("images/buttons/owlButtonsSolve.png", {50, 50}, {100, 100});
    owl.hintCircle = g.image("images/particles/hintCircle.png", {240, 70}, {120, 120});
    owl.solveCircle = g.image("images/particles/solveCircle.png", {0, 0}, {30, 30});
    owl.hintBagCircle = g.image("images/particles/hintCircle.png", {448, 295}, {120, 120});
    for (Node hidden :
         {owl.hintBar, owl.solveBar, owl.hintOwl, owl.solveOwl, owl.hintCircle, owl.solveCircle, owl.hintBagCircle}) {
        hidden.hide();
    }
    const auto button = [&](Area area, std::function<void()> act) {
        Node node = g.touchArea(area);
        node.setHitTestable(false);
        node.onTap([act = std::move(act)](Node, const TapEvent&) {
            act();
            return true;
        });
        node.onTouch([](Node, const TouchEvent&) { return true; });
        return node;
    };
    owl.questionButton = button({64, 0, 35, 30}, [&world] { setInfoText(world, world.owl.owlText, InfoColor::cyan); });
    owl.resetButton = button({23, 0, 40, 30}, [&world] {
        if (world.owl.owlEventReset) world.owl.owlEventReset();
    });
    // The solve and hint buttons cover the same area. They start switched off, and setOwl turns on
    // at most one of them.
    owl.solveButton = button({0, 40, 28, 55}, [&world] { tapSolveButton(world); });
    owl.hintButton = button({0, 40, 28, 55}, [&world] { tapHintButton(world); });

    buildQuestionBox(world);

    Clock& clock = world.shell.engine.clock;
    clock.every(
        1000, [&world] { recharge(world, world.owl.solveCharge, solveChargeFull, "owlSolveCount", OwlMode::puzzle); },
        Lifetime::run);
    clock.every(
        1000, [&world] { recharge(world, world.owl.hintCharge, hintChargeFull, "owlHintCount", OwlMode::path); },
        Lifetime::run);
    clock.every(
        10000, [&world] { tickStuckDetector(world); }, Lifetime::run);

    // The walkthrough's done flags, a saved game's or a new one's.
    owl.owlListComplete.clear();
    // Rows count from 1 in the store and from 0 in the list: owlListComplete1 is entry 0. A stored
    // value other than 1 is taken as not done.
    for (std::size_t row = 1; row <= walkthrough.size(); ++row) {
        const std::string key = fmt::format("owlListComplete{}", row);
        data.setIfNew(key, 0);
        owl.owlListComplete.push_back(data.whole(key, 0) == 1 ? 1 : 0);
    }
}

// Closes the box whichever question is up. The groups lose their hit testing as well as their
// visibility, and the pressed pictures are put away so that the box does not reopen with a button
// held down.
void hideOwlQuestions(World& world) {
    Owl& owl = world.owl;
    for (Group group : {owl.ask, owl.askSolve, owl.askNeedHint, owl.askNeedSolve}) {
        group.setVisible(false).setHitTestable(false);
    }
    for (Node pressed : {owl.yesPressed, owl.noPressed, owl.dontAskPressed[0], owl.dontAskPressed[1]}) pressed.hide();
}

// Sets the owl up for the current scene. The fake modes show the same pictures and meter as the
// real ones, but their buttons stay off and the scene goes into the general history alone.
void setOwl(World& world, OwlMode mode) {
    Owl& owl = world.owl;
    Globals& globals = world.shell.globals;
    hideOwlQuestions(world);
    const std::string& scene = world.shell.engine.scenes.current();
    remember(owl.allScenes, allScenesKept, scene, globals.lastAllScenes);
    owl.owlStatus = mode;

    const bool path = mode == OwlMode::path || mode == OwlMode::pathFake;
    const bool puzzle = mode == OwlMode::puzzle || mode == OwlMode::puzzleFake;
    if (mode == OwlMode::menu) remember(owl.menuScenes, scenesKept, scene, globals.lastMenus);
    if (mode == OwlMode::path) remember(owl.pathScenes, scenesKept, scene, globals.lastPaths);
    if (mode == OwlMode::puzzle) {
        remember(owl.puzzleScenes, scenesKept, scene, globals.lastPuzzles);
        owl.visitPuzzleTime = 0;
    }
    owl.hintOwl.setVisible(path);
    owl.solveOwl.setVisible(puzzle);
    owl.hintBar.setVisible(path);
    owl.solveBar.setVisible(puzzle);
    owl.meterCover.setVisible(path || puzzle);
    owl.topBar.setVisible(path || puzzle);
    if (path) placeMeter(world, owl.hintCharge, hintChargeFull);
    if (puzzle) placeMeter(world, owl.solveCharge, solveChargeFull);
    if (path || puzzle) {
        // The top bar carries the reset and question buttons, which only puzzles use, so it slides
        // in to x 50 for a puzzle and back off the left edge for a path.
        animator(world).animate(owl.topBar, {.time = 500, .x = puzzle ? 50.0 : -100.0}, Lifetime::run);
    }
    enable(owl.hintButton, mode == OwlMode::path);
    for (Node button : {owl.solveButton, owl.resetButton, owl.questionButton}) enable(button, mode == OwlMode::puzzle);
}

// Starts the pulse at the given place. The flag and the size must be set before pulse runs,
// because it stops when pulsing is false and grows towards pulseSize; 60 by 60 is the size each
// shrinking returns to.
void setHintCircle(World& world, Point centre, Size grown, bool backpack) {
    Owl& owl = world.owl;
    owl.pulsing = true;
    owl.pulseSize = grown;
    owl.hintCircle.resize(60, 60).moveTo(centre).show();
    owl.hintBagCircle.setVisible(backpack);
    pulse(world, true);
}

void clearHintCircle(World& world) {
    Owl& owl = world.owl;
    animator(world).cancel(owl.circleAnimation);
    animator(world).cancel(owl.bagCircleAnimation);
    owl.pulsing = false;
    owl.hintCircle.hide();
    owl.hintBagCircle.hide();
}

// A full charge asks for confirmation, and a charge from 5 to just below full shows the not
// charged message. Lower ones do nothing, which keeps repeated taps right after a use quiet.
void tapSolveButton(World& world) {
    Owl& owl = world.owl;
    if (owl.solveCharge >= solveChargeFull) {
        showQuestion(world, owl.askSolve);
    } else if (owl.solveCharge >= chargeUsable) {
        designEvent(world, "puzzle:AutoSolved:NotAvailable:" + world.shell.engine.scenes.current());
        setInfoText(world, notCharged, InfoColor::cyan);
    }
}

void runSolve(World& world) {
    Owl& owl = world.owl;
    reportTimeBetween(world, "SecondsPlayedWhenLastSolved", "timeBetweenInSeconds:getAutoSolve");
    designEvent(world, "puzzle:AutoSolved:Solved:" + world.shell.engine.scenes.current());
    spend(world, owl.solveCharge, "owlSolveCount");
    owl.solveCircle.resize(30, 30).setRotation(0).show();
    world.shell.engine.audio.play(owl.soundSolve);
    animator(world).animate(owl.solveCircle,
                            {.time = solveTime,
                             .width = 2500.0,
                             .height = 2500.0,
                             .rotation = 180.0,
                             .onComplete =
                                 [&world] {
                                     Owl& o = world.owl;
                                     o.solveCircle.hide().resize(30, 30).setRotation(0);
                                     // The handler is looked up when the circle has finished
                                     // growing, 1.5 seconds after the start, so the one set at
                                     // that moment is the one that runs. It may be unset.
                                     if (o.owlEventSolve) o.owlEventSolve();
                                 }},
                            Lifetime::run);
}

// Gives the hint for the first open step if the charge is full. A part charge still records the
// step and reports the attempt, but leaves owlHintRunning alone and does not call the handler.
void tapHintButton(World& world) {
    Owl& owl = world.owl;
    if (owl.hintCharge < chargeUsable) return;
    const OpenStep open = firstOpenStep(world);
    if (owl.hintCharge < hintChargeFull) {
        owl.owlHintScene = open.step.scene;
        owl.owlHintDetail = std::string{open.step.detail};
        designEvent(world, "hint:notAvailable:" + stepName(open.step));
        setInfoText(world, notCharged, InfoColor::cyan);
        return;
    }
    world.shell.engine.audio.play(owl.soundSolve);
    bagMoveScene(world);
    spend(world, owl.hintCharge, "owlHintCount");
    owl.owlHintRunning = true;
    owl.owlHintScene = open.step.scene;
    owl.owlHintDetail = std::string{open.step.detail};
    reportTimeBetween(world, "SecondsPlayedWhenLastHinted", "timeBetweenInSeconds:getHint");
    designEvent(world, "hint:gotHint:" + stepName(open.step));
    if (owl.owlEventHint) owl.owlEventHint();
}

// Finds the first step not marked done, with its row counted from 1: flags 1, 0, 1 give row 2. A
// row without a flag counts as open. When nothing is open it returns the last row, so allStepsDone
// is needed to tell that case apart.
OpenStep firstOpenStep(const World& world) {
    const auto& flags = world.owl.owlListComplete;
    for (std::size_t i = 0; i < walkthrough.size(); ++i) {
        if (i >= flags.size() || flags[i] == 0) return {static_cast<int>(i) + 1, walkthrough[i]};
    }
    return {static_cast<int>(walkthrough.size()), walkthrough.back()};
}

bool allStepsDone(const World& world) {
    return std::ranges::all_of(world.owl.owlListComplete, [](int flag) { return flag == 1; });
}

// Marks a step as done in the list and in the store, ends a running hint and restarts the count
// towards the next hint offer. The loop goes on after a match, so rows with the same chapter,
// scene and detail are marked together.
void hintCompleted(World& world, int chapter, int scene, std::string_view detail) {
    Owl& owl = world.owl;
    owl.owlHintRunning = false;
    clearHintCircle(world);
    designEvent(world, fmt::format("stepCompleted:{}.{}-{}", chapter, scene, detail));
    store(world).set("timeSinceHintClear", 0);
    for (std::size_t i = 0; i < walkthrough.size() && i < owl.owlListComplete.size(); ++i) {
        const WalkthroughStep& step = walkthrough[i];
        if (step.chapter != chapter || step.scene != scene || step.detail != detail) continue;
        owl.owlListComplete[i] = 1;
        store(world).set(fmt::format("owlListComplete{}", i + 1), 1);
    }
    if (detail == "solve puzzle") {
        // The timer belongs to the current scene, so a solved puzzle has to be reported before the
        // scene changes, or another scene's time would be sent.
        const std::string key = world.shell.engine.scenes.current() + "puzzleTimer";
        store(world).setIfNew(key, 0);
        designEvent(world, "puzzle:solveTimer:" + key, store(world).number(key, 0));
    }
}

void clearChapterHints(World& world, int chapter) {
    Owl& owl = world.owl;
    owl.owlHintRunning = false;
    clearHintCircle(world);
    for (std::size_t i = 0; i < walkthrough.size() && i < owl.owlListComplete.size(); ++i) {
        if (walkthrough[i].chapter != chapter) continue;
        owl.owlListComplete[i] = 1;
        store(world).set(fmt::format("owlListComplete{}", i + 1), 1);
    }
}

// Marks the steps of the chapters before the current one as done, so hints do not point back to
// them: in chapter 4 that is chapters 1, 2 and 3. Outside 2 to 5 nothing changes.
void clearEarlierChapters(World& world) {
    const int current = store(world).whole("currentChapter", 0);
    if (current < 2 || current > 5) return;
    for (int chapter = 1; chapter < current; ++chapter) clearChapterHints(world, chapter);
}

// Resets the list in memory and stops a running hint. The owlListComplete keys in the store are
// not written here.
void forgetWalkthrough(World& world) {
    std::ranges::fill(world.owl.owlListComplete, 0);
    world.owl.owlHintRunning = false;
    clearHintCircle(world);
}

}  // namespace peakhaven
