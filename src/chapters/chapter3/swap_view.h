#pragma once

// What the views of the pick-two-and-swap puzzles share: the board, whether a pick is taken now, and the timers of
// the turn under way, which the owl's solve or reset ends. The rules themselves are in swap_board.h.

#include <functional>
#include <vector>

#include "chapters/chapter3/swap_board.h"
#include "chapters/common/puzzle.h"
#include "engine/animation.h"

namespace peakhaven {

class SwapTurn {
public:
    SwapTurn(Puzzle& puzzle, const SwapPuzzle& rules) : puzzle_(puzzle), board_(rules) {}

    // A pick of the slot while picks are taken: what the board made of it, and no further pick until the view
    // opens them again. A pick refused, or one that comes while picks are closed, is `none`.
    SwapPick pick(int slot);
    void open() { open_ = true; }
    void close() { open_ = false; }
    [[nodiscard]] bool isOpen() const { return open_; }

    // A step of the turn, `delay` ms from now; `stop` cancels every step still to come.
    void later(Millis delay, std::function<void()> step);
    void stop();
    // The end of a turn: the win when the board is right, or else the next pick.
    void end();
    // Answers the owl: its solve lays the board out as its solution, its reset as at the start, and `moveAll`
    // brings every piece to where the board has it, calling its argument then. After a reset the next pick is
    // taken.
    void answerOwl(std::function<void(std::function<void()> done)> moveAll);

    [[nodiscard]] SwapBoard& board() { return board_; }
    [[nodiscard]] Puzzle& puzzle() { return puzzle_; }
    [[nodiscard]] Animator& animator();

private:
    Puzzle& puzzle_;
    SwapBoard board_;
    bool open_ = true;
    std::vector<TimerId> timers_;
};

// Two glows that mark the picks of a board of tiles: each moves onto its tile and comes up; once the second is up
// both go out together.
struct PickGlows {
    Node first, second;

    // Shows a mark or the pick that pairs with it. After a mark the turn takes the next pick once its glow is up;
    // after the pair, `paired` runs once both glows are out.
    void show(SwapTurn& turn, const SwapPick& picked, Point at, std::function<void()> paired) const;
    void putOut(SwapTurn& turn) const;
};

}  // namespace peakhaven
