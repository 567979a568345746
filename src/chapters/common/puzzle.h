#pragma once

// The puzzle close-up: a room whose frame gives every puzzle the same rules. It is won once: the win saves its
// key, its walkthrough step and what it earns at the moment of the deed, and only the show waits. The owl's solve
// and reset are ignored once it is won; either first ends any drag or running move; from a solve to the end of
// its show, and during a reset, touches are ignored.

#include <functional>
#include <optional>

#include "chapters/common/room.h"

namespace peakhaven {

struct PuzzleForm {
    std::string_view instruction;  // the owl's question button shows it
    // "..._puzzleSolved" and its "solve puzzle" row. A puzzle whose win is kept nowhere (the game goes on at once
    // into scenes that record nothing) leaves both empty, and is played afresh on every visit.
    Flag solved;
    Step step;
    Back back;                       // the way back to its room
    std::optional<Flag> justSolved;  // hands the opening over to the room, and goes back there by itself
    Millis returnAfter = 2000;
    bool hidesBackpack = false;
};

class Puzzle : public Room {
public:
    Puzzle(World& world, std::string name, Group view, const PuzzleForm& form);

    [[nodiscard]] bool solved() const { return won_ || (kept() && is(form_.solved)); }
    [[nodiscard]] bool locked() const { return locked_; }

    // How the owl's solve moves the board into its solution, and how its reset moves it back; each calls `done`
    // when the board has come to rest. A puzzle without a reset leaves `onReset` unset.
    void onSolve(std::function<void(std::function<void()> done)> solve) { solve_ = std::move(solve); }
    void onReset(std::function<void(std::function<void()> done)> reset) { reset_ = std::move(reset); }
    // Ends what a finger or a move is doing now; the frame calls it before a solve or a reset.
    void onStop(std::function<void()> stop) { stops_.push_back(std::move(stop)); }
    // What the win earns (items, clue pages, keys), run at the win itself.
    void rewards(std::function<void()> earn) { earn_ = std::move(earn); }
    // How the win is shown, once the board has come to rest.
    void shows(std::function<void()> show) { show_ = std::move(show); }

    // The player's win: saved now, shown after `showAfter` ms (the last move's own animation).
    void win(Millis showAfter = 0);
    // The owl's events, as the frame answers them.
    void owlSolve();
    void owlReset();
    // Puzzles that wait for something (an item placed) before they can be played keep the owl in its path mode,
    // and a solve the owl sends meanwhile (one begun in another scene) is ignored.
    void setPlayable(bool playable);

    // The slot of a lock that must hold an item before the puzzle can be played: with the item in hand it goes in
    // (taken from the backpack, its key set, its step done, the puzzle made playable) and true is returned; another
    // item is refused, and an empty hand is told what is missing.
    bool insert(std::string_view item, Flag placed, Step step, std::string_view missing);

    // Stops touches reaching the puzzle, for a puzzle's own timed move.
    void lock(bool locked);

private:
    [[nodiscard]] bool kept() const { return !form_.solved.key.empty(); }
    void saveWin();
    void showWin();
    void stopMoves();

    PuzzleForm form_;
    Node blocker_;
    bool won_ = false;
    bool locked_ = false;
    bool playable_ = true;
    int owlMoves_ = 0;  // the owl's solves and resets so far: a reset ended by a later one unlocks nothing
    std::function<void(std::function<void()>)> solve_;
    std::function<void(std::function<void()>)> reset_;
    std::vector<std::function<void()>> stops_;
    std::function<void()> earn_;
    std::function<void()> show_;
};

using BuildPuzzle = void (*)(Puzzle& puzzle);

// Registers a puzzle close-up: `const PuzzleScene scene{"1.1-14", form, build};`
struct PuzzleScene {
    PuzzleScene(std::string_view name, const PuzzleForm& form, BuildPuzzle build);
};

}  // namespace peakhaven
