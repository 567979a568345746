/*
 * Runs a puzzle on top of a room: it saves the win, locks out touches while the board moves, and
 * answers the owl's hint, reset and solve. A win by the player and a solve by the owl meet in the
 * same two halves, saving first and showing later. A scene wrapper creates the puzzle, lets its
 * build function register the callbacks and then hooks up the owl's events. A counter of owl moves
 * keeps the end of an interrupted reset from unlocking the board.
 */
#include "chapters/common/puzzle.h"

#include <memory>

#include "overlay/scene.h"
#include "overlay/world.h"

namespace peakhaven {

namespace {

// The puzzle's own content lies in a group below the blocker, so pieces brought to the front stay under it.
Group contentOf(Group view) { return view.group(); }

}  // namespace

// The room draws into a group inside the view, while the blocker is added to the view itself
// afterwards and so lies above it. The back arrow's touch area is in that group too and is blocked
// along with the pieces.
Puzzle::Puzzle(World& w, std::string name, Group view, const PuzzleForm& form)
    : Room(w, std::move(name), contentOf(view)), form_(form) {
    blocker_ = view.touchArea({0, 0, designWidth, designHeight});
    blocker_.setHitTestable(false);
    // Returning true marks touches and taps as handled, so they go no further while the blocker is
    // on.
    blocker_.onTouch([](Node, const TouchEvent&) { return true; });
    blocker_.onTap([](Node, const TapEvent&) { return true; });
}

void Puzzle::lock(bool locked) {
    locked_ = locked;
    blocker_.setHitTestable(locked);
}

void Puzzle::stopMoves() {
    world().shell.engine.input.releaseFocus(1);
    for (const auto& stop : stops_) stop();
}

// A solved puzzle keeps the owl in path mode even when it is made playable.
void Puzzle::setPlayable(bool playable) {
    playable_ = playable;
    setOwl(world(), playable && !solved() ? OwlMode::puzzle : OwlMode::path);
}

// False means nothing was changed: the item stays with the player and the key unset.
bool Puzzle::insert(std::string_view item, Flag placed, Step step, std::string_view missing) {
    if (!holding(item)) {
        if (!emptyHanded()) {
            refuse();
        } else {
            say(missing, Text::green);
        }
        return false;
    }
    take(item);
    set(placed, 1);
    done(step);
    setPlayable(true);
    return true;
}

void Puzzle::saveWin() {
    // Set first, so `solved()` is true from here on even for a puzzle that has no key.
    won_ = true;
    if (kept()) set(form_.solved, 1);
    if (!form_.step.detail.empty()) done(form_.step);
    setOwl(world(), OwlMode::path);
    if (form_.justSolved) set(*form_.justSolved, 1);
    if (earn_) earn_();
}

void Puzzle::showWin() {
    lock(false);
    if (show_) show_();
    if (!form_.justSolved) return;
    // Back to the room, which plays the opening.
    after(form_.returnAfter, [this] {
        // The arrow is drawn pressed, as if the player had gone back by it.
        const BackArrow arrow = form_.back.arrow;
        const bool smooth = arrow == BackArrow::smooth || arrow == BackArrow::smoothLeft ||
                            arrow == BackArrow::smoothRight || arrow == BackArrow::smoothShifted;
        foregroundarrowpressed(world(), smooth ? ArrowStyle::smooth : ArrowStyle::sharp, ArrowDirection::down);
        go(form_.back.to, form_.back.walk);
    });
}

void Puzzle::win(Millis showAfter) {
    // A board may report its win more than once; the rewards are earned only the first time.
    if (won_) return;
    saveWin();
    lock(true);
    if (showAfter <= 0) {
        showWin();
        return;
    }
    // With 500, everything is saved now, while the board stays locked and the show starts after
    // 500 ms.
    after(showAfter, [this] { showWin(); });
}

// A solve or a reset that comes while the owl's reset still moves the board ends that move and goes on from where
// the board stands.
void Puzzle::owlSolve() {
    if (solved() || !playable_) return;
    // Makes the callback of a reset still under way out of date, so it cannot unlock the board
    // during the solve.
    ++owlMoves_;
    stopMoves();
    lock(true);
    saveWin();
    if (!solve_) {
        showWin();
        return;
    }
    solve_([this] { showWin(); });
}

void Puzzle::owlReset() {
    if (solved() || !playable_ || !reset_) return;
    // If this reset is move 1 and a solve follows as move 2, the late callback compares 1 with 2
    // and leaves the lock alone.
    const int move = ++owlMoves_;
    stopMoves();
    lock(true);
    reset_([this, move] {
        if (move == owlMoves_) lock(false);
    });
}

namespace {

class PuzzleSceneImpl final : public WorldScene {
public:
    // The form is kept by reference here, so it must outlive the scene; forms belong in static
    // storage.
    PuzzleSceneImpl(World& w, std::string name, const PuzzleForm& form, BuildPuzzle build)
        : WorldScene(w), name_(std::move(name)), form_(form), build_(build) {}

    void create(Group view) override {
        puzzle_ = std::make_unique<Puzzle>(world, name_, view, form_);
        Puzzle& puzzle = *puzzle_;
        world.owl.owlText = std::string{form_.instruction};
        if (!form_.solved.key.empty()) puzzle.owns({form_.solved});
        if (form_.justSolved) puzzle.owns({*form_.justSolved});
        // Timers and transitions are cleared before the build function runs, or those it starts
        // would be lost.
        cancelAllTimers(world.shell);
        cancelAllTransitions(world.shell);
        invisibleBackpack(world, form_.hidesBackpack);
        makeHomeButton(world, false);
        // Set before building, so a puzzle that calls `setPlayable(false)` while it is built has
        // the last word.
        setOwl(world, puzzle.solved() ? OwlMode::path : OwlMode::puzzle);
        puzzle.back(form_.back);
        build_(puzzle);
        // Hints are known only once the puzzle is built, so a running hint is drawn after that.
        if (world.owl.owlHintRunning) puzzle.displayHint();
        world.owl.owlEventHint = [this] { puzzle_->displayHint(); };
        world.owl.owlEventReset = [this] { puzzle_->owlReset(); };
        world.owl.owlEventSolve = [this] { puzzle_->owlSolve(); };
    }

    void exit() override { leaveScene(world); }

private:
    std::string name_;
    const PuzzleForm& form_;
    BuildPuzzle build_;
    std::unique_ptr<Puzzle> puzzle_;
};

}  // namespace

PuzzleScene::PuzzleScene(std::string_view name, const PuzzleForm& form, BuildPuzzle build) {
    const std::string scene{name};
    static_cast<void>(SceneRegistration{scene, [scene, &form, build](World& world) -> std::unique_ptr<Scene> {
                                            return std::make_unique<PuzzleSceneImpl>(world, scene, form, build);
                                        }});
}

}  // namespace peakhaven
