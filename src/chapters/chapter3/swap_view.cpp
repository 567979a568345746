/*
 * Paces a player's picks so that the board takes no new one while the last is still being shown.
 * An accepted pick closes the turn; a timer or the end of a swap opens it again, unless the board
 * is solved. Delayed steps go through one timer list, so that stopping can cancel them together.
 */
#include "chapters/chapter3/swap_view.h"

#include "overlay/world.h"

namespace peakhaven {

namespace {

constexpr Millis glowMove = 50, glowDelay = 100, glowIn = 300, glowOut = 300;
constexpr Millis glowUp = glowDelay + glowIn;

}  // namespace

SwapPick SwapTurn::pick(int slot) {
    if (!open_) return {};
    const SwapPick picked = board_.pick(slot);
    // A refused pick leaves the turn open, as no animation will follow to reopen it.
    if (picked.kind != SwapPick::none) open_ = false;
    return picked;
}

void SwapTurn::later(Millis delay, std::function<void()> step) {
    timers_.push_back(puzzle_.after(delay, std::move(step)));
}

void SwapTurn::stop() {
    for (const TimerId timer : timers_) puzzle_.cancel(timer);
    timers_.clear();
    open_ = false;
}

void SwapTurn::end() {
    if (board_.solved()) {
        puzzle_.win();
    } else {
        open_ = true;
    }
}

// The mover is copied into both handlers because either may run, and more than once. After a reset
// the turn opens before done is called; after a solve it is not opened here.
void SwapTurn::answerOwl(std::function<void(std::function<void()> done)> moveAll) {
    puzzle_.onSolve([this, moveAll](std::function<void()> done) {
        board_.solve();
        moveAll(std::move(done));
    });
    puzzle_.onReset([this, moveAll](std::function<void()> done) {
        board_.reset();
        moveAll([this, done = std::move(done)] {
            open_ = true;
            done();
        });
    });
}

Animator& SwapTurn::animator() { return puzzle_.world().shell.engine.animator; }

void PickGlows::show(SwapTurn& turn, const SwapPick& picked, Point at, std::function<void()> paired) const {
    // A pick that swaps or gives up lights the second glow, leaving the first on the marked slot.
    const Node glow = picked.kind == SwapPick::mark ? first : second;
    // The move ends at 50 ms and the fade in starts at 100, so the glow is in place before it
    // brightens.
    turn.animator().animate(glow, {.time = glowMove, .x = at.x, .y = at.y});
    turn.animator().animate(glow, {.time = glowIn, .delay = glowDelay, .alpha = 1.0});
    if (picked.kind == SwapPick::mark) {
        turn.later(glowUp, [&turn] { turn.open(); });
        return;
    }
    turn.later(glowUp, [this, &turn] {
        for (const Node& g : {first, second}) turn.animator().animate(g, {.time = glowOut, .alpha = 0.01});
    });
    // Runs at 400 + 300 = 700 ms, as the fade out of both glows ends.
    turn.later(glowUp + glowOut, std::move(paired));
}

void PickGlows::putOut(SwapTurn& turn) const {
    for (const Node& glow : {first, second}) {
        // A fade still running would override the alpha set next.
        turn.animator().cancelFor(glow);
        glow.setAlpha(0.01);
    }
}

}  // namespace peakhaven
