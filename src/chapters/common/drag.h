#pragma once

// The finger-offset drag of puzzle pieces: a touched piece comes to the front and is lifted left of the finger so
// the fingertip does not hide it, follows the finger inside the screen, and when let go near its target glides
// onto it and stays there.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "engine/display.h"
#include "engine/geometry.h"

namespace peakhaven {

class Puzzle;

struct DragPiece {
    Node node;
    int value = 0;  // from 1; chooses its own target
    bool clickable = true;
    bool isFocus = false;
    double x0 = 0, y0 = 0;
    int check = 0;     // 1 once it lies on its target
    int movement = 0;  // 1 once the player or the owl placed it
    Point start;
    Point target;
    Color placedTint{150, 150, 155};
    std::optional<double> liftGap;  // where one piece is lifted by its own gap rather than the puzzle's
};

struct DragRules {
    double liftGap = 20;
    bool verticalLift = true;
    double snap = 20;
    std::vector<Point> slots;  // a list of slots instead of one target a piece
    bool tintPlaced = true;
    std::optional<double> placedAlpha;  // a placed piece fades to it during its snap
    std::string_view snapSound;
    bool raiseOnPlacement = true;
    std::function<bool()> inputOpen;  // a puzzle-wide lock besides each piece's own
};

// The pieces of one puzzle and their drag. `placed` runs on each placement (after the piece is marked), then the
// puzzle's win test.
class Drag {
public:
    Drag(Puzzle& puzzle, DragRules rules);

    DragPiece& add(Node node, int value, Point start, Point target);
    void onPlaced(std::function<void(DragPiece&, std::size_t slot)> placed) { placed_ = std::move(placed); }
    void onMiss(std::function<void(DragPiece&)> missed) { missed_ = std::move(missed); }

    [[nodiscard]] std::vector<std::unique_ptr<DragPiece>>& pieces() { return pieces_; }
    [[nodiscard]] bool allPlaced() const;
    // Where a centre may stand: inside the screen, by the thresholds the pieces have always had.
    [[nodiscard]] static Point bounded(Point centre);
    // Lets go of a held piece without placing it.
    void release();
    // The owl's solve of a drag puzzle: every piece locked, marked placed and moved onto its target in `time` ms
    // (those in place stay there); `done` runs when the last one arrives.
    void moveAllToTargets(Millis time, std::function<void()> done);
    // The same, each piece in its own time (one a piece, in the order they were added); `done` runs when the
    // slowest arrives.
    void moveAllToTargets(std::span<const Millis> times, std::function<void()> done);
    // The owl's reset: every piece free, untinted and opaque again, moved back to its start in `time` ms.
    void moveAllToStarts(Millis time, std::function<void()> done);
    void moveAllToStarts(std::span<const Millis> times, std::function<void()> done);

private:
    bool touch(DragPiece& piece, const struct TouchEvent& event);
    [[nodiscard]] std::size_t slowest(std::span<const Millis> times) const;
    void place(DragPiece& piece, Point at, std::size_t slot);

    Puzzle& puzzle_;
    DragRules rules_;
    std::vector<std::unique_ptr<DragPiece>> pieces_;
    std::function<void(DragPiece&, std::size_t)> placed_;
    std::function<void(DragPiece&)> missed_;
};

}  // namespace peakhaven
