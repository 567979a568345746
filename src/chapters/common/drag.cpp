/*
 * Runs the dragging of puzzle pieces: touch() lifts a piece beside the finger, moves it within
 * bounds and, on letting go, either hands it to place() or reports a miss. The moveAll methods
 * send the whole set to its targets or back to its starts and set the same flags as a placement or
 * its undoing. A piece with check at 1 is down and one with clickable off cannot be lifted, and
 * these two flags tie the methods together.
 */
#include "chapters/common/drag.h"

#include <algorithm>
#include <cmath>

#include "chapters/common/puzzle.h"
#include "overlay/world.h"

namespace peakhaven {

Drag::Drag(Puzzle& puzzle, DragRules rules) : puzzle_(puzzle), rules_(std::move(rules)) {
    // When the puzzle stops, a piece in hand is let go where it is, with neither a placement nor a
    // miss reported.
    puzzle_.onStop([this] { release(); });
}

DragPiece& Drag::add(Node node, int value, Point start, Point target) {
    auto piece = std::make_unique<DragPiece>();
    piece->node = node;
    piece->value = value;
    piece->start = start;
    piece->target = target;
    node.moveTo(start);
    // The touch handler keeps this pointer. Each piece has its own allocation, so it stays valid
    // when pieces_ grows.
    DragPiece* raw = piece.get();
    node.onTouch([this, raw](Node, const TouchEvent& event) { return touch(*raw, event); });
    pieces_.push_back(std::move(piece));
    return *raw;
}

// Keeps a centre on the screen. A value at or past a limit goes 5 units inside it, so x = 8
// becomes 15, while x = 12 is left as it is.
Point Drag::bounded(Point c) {
    if (c.x <= 10) c.x = 15;
    if (c.x >= 470) c.x = 465;
    if (c.y >= 310) c.y = 305;
    if (c.y <= 10) c.y = 15;
    return c;
}

// Tells that every piece is down, not that each is in the right slot. With no pieces it is true.
bool Drag::allPlaced() const {
    return std::ranges::all_of(pieces_, [](const auto& p) { return p->check == 1; });
}

void Drag::release() {
    Input& input = puzzle_.world().shell.engine.input;
    for (auto& piece : pieces_) {
        if (!piece->isFocus) continue;
        piece->isFocus = false;
        input.releaseFocus(1);
    }
}

void Drag::moveAllToTargets(Millis time, std::function<void()> done) {
    const std::vector<Millis> times(pieces_.size(), time);
    moveAllToTargets(times, std::move(done));
}

void Drag::moveAllToStarts(Millis time, std::function<void()> done) {
    const std::vector<Millis> times(pieces_.size(), time);
    moveAllToStarts(times, std::move(done));
}

// The piece whose move ends last; of equal times the last added, so that `done` runs after every other arrives.
std::size_t Drag::slowest(std::span<const Millis> times) const {
    std::size_t last = 0;
    for (std::size_t i = 0; i < pieces_.size() && i < times.size(); ++i) {
        if (times[i] >= times[last]) last = i;
    }
    return last;
}

// Needs one time for each piece. The flags change at once, so allPlaced() is already true while
// the pieces are still travelling.
void Drag::moveAllToTargets(std::span<const Millis> times, std::function<void()> done) {
    Animator& animator = puzzle_.world().shell.engine.animator;
    const std::size_t last = slowest(times);
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        DragPiece& piece = *pieces_[i];
        piece.clickable = false;
        piece.check = 1;
        piece.movement = 1;
        // Only the slowest piece carries done, so it is moved from once and runs once.
        animator.animate(piece.node, {.time = times[i],
                                      .x = piece.target.x,
                                      .y = piece.target.y,
                                      .onComplete = i == last ? std::move(done) : std::function<void()>{}});
    }
}

// Undoes a placement in full: the tint and alpha that place() may have changed are restored along
// with the flags.
void Drag::moveAllToStarts(std::span<const Millis> times, std::function<void()> done) {
    Animator& animator = puzzle_.world().shell.engine.animator;
    const std::size_t last = slowest(times);
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        DragPiece& piece = *pieces_[i];
        piece.clickable = true;
        piece.check = 0;
        piece.movement = 0;
        piece.node.setTint(white);
        animator.animate(piece.node, {.time = times[i],
                                      .x = piece.start.x,
                                      .y = piece.start.y,
                                      .alpha = 1.0,
                                      .onComplete = i == last ? std::move(done) : std::function<void()>{}});
    }
}

bool Drag::touch(DragPiece& piece, const TouchEvent& event) {
    Input& input = puzzle_.world().shell.engine.input;
    const Point finger = event.position;
    switch (event.phase) {
        case Phase::began: {
            // The back arrow lies above every piece, wherever a piece has been left.
            if (puzzle_.backArea().contains(finger)) return false;
            // A piece that cannot be lifted still shields what lies under it.
            if (!piece.clickable || (rules_.inputOpen && !rules_.inputOpen())) return true;
            input.setFocus(piece.node, event.finger);
            piece.isFocus = true;
            piece.node.toFront();
            const Point centre = piece.node.position();
            // The piece's right edge comes to rest liftGap left of the finger, so the finger does
            // not cover it. With a width of 40, a gap of 10 and the finger at x = 200, the centre
            // goes to 170.
            const Point lifted{finger.x - (piece.node.size().width / 2 + piece.liftGap.value_or(rules_.liftGap)),
                               rules_.verticalLift ? finger.y : centre.y};
            const Point at = bounded(lifted);
            piece.node.moveTo(at);
            // Measured from the bounded place, so the first move does not make the piece jump.
            piece.x0 = finger.x - at.x;
            piece.y0 = finger.y - at.y;
            return true;
        }
        case Phase::moved:
            if (!piece.isFocus || !piece.clickable) return true;
            piece.node.moveTo(bounded({finger.x - piece.x0, finger.y - piece.y0}));
            return true;
        case Phase::ended:
        case Phase::cancelled: {
            if (!piece.isFocus) return true;
            input.releaseFocus(event.finger);
            piece.isFocus = false;
            // moveAllToTargets() can take a piece over while it is held; letting go must not place
            // it a second time.
            if (!piece.clickable) return true;
            const Point at = piece.node.position();
            const auto hits = [&](Point target) {
                return std::abs(at.x - target.x) <= rules_.snap && std::abs(at.y - target.y) <= rules_.snap;
            };
            // Without slots a piece fits only its own target. With slots it goes to the first one
            // within snap on both axes, whichever piece it is; whether it belongs there is left to
            // the placed_ callback.
            if (rules_.slots.empty()) {
                if (hits(piece.target)) {
                    place(piece, piece.target, 0);
                    return true;
                }
            } else {
                for (std::size_t slot = 0; slot < rules_.slots.size(); ++slot) {
                    if (!hits(rules_.slots[slot])) continue;
                    place(piece, rules_.slots[slot], slot);
                    return true;
                }
            }
            // The piece stays where it was dropped unless this callback moves it.
            if (missed_) missed_(piece);
            return true;
        }
    }
    return true;
}

void Drag::place(DragPiece& piece, Point at, std::size_t slot) {
    puzzle_.sound(rules_.snapSound);
    puzzle_.world().shell.engine.animator.animate(piece.node,
                                                  {.time = 100, .x = at.x, .y = at.y, .alpha = rules_.placedAlpha});
    if (rules_.tintPlaced) piece.node.setTint(piece.placedTint);
    piece.clickable = false;
    piece.movement = 1;
    // Set before placed_ runs, so a callback that asks allPlaced() counts this piece too.
    piece.check = 1;
    if (placed_) placed_(piece, slot);
    if (rules_.raiseOnPlacement) {
        for (auto& other : pieces_) {
            // Pieces not yet down are brought above the placed one, so it cannot cover them.
            if (other->check == 0) other->node.toFront();
        }
    }
}

}  // namespace peakhaven
