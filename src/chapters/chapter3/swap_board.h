#pragma once

// The pick-two-and-swap board of three puzzles in Hephaestus's city: the ring of wedges ("3.3-16"), the three
// pictures on the desk ("3.3-20") and the lava pipes ("3.3-28"). Pieces stand in numbered slots, from 1. A first
// pick marks a slot; a pick of the same slot again gives it up; a pick of another slot swaps the two pieces. The
// puzzle is solved when the board as it stands is right: nothing is remembered of boards that were right before.

#include <array>
#include <cstdint>

namespace peakhaven {

class SwapBoard;

struct SwapPuzzle {
    static constexpr int mostSlots = 25;
    using Table = std::array<int, mostSlots + 1>;  // by slot or by piece, from 1

    int slots = 0;
    int fixed = 0;     // a slot whose piece never moves nor answers a pick (the lava source), 0 for none
    Table start{};     // by slot: the piece standing there at the start
    Table kind{};      // by piece: pieces of one kind look alike and may stand for each other
    Table solution{};  // by slot: the kind of piece the owl lays there
    bool (*right)(const SwapBoard&) = nullptr;

    // Ten wedges around a disc; right when pieces 1 to 10 follow each other clockwise, starting in any slot.
    [[nodiscard]] static const SwapPuzzle& wedges();
    // Nineteen tiles of three pictures. Slots and tiles 1 to 9 are picture 1 (3 by 3), 10 to 15 picture 2
    // (3 by 2), 16 to 19 picture 3 (2 by 2), each in reading order; right when every tile is in its own cell.
    [[nodiscard]] static const SwapPuzzle& pictures();
    // A 5 by 5 board of pipes, cell (r, c) is slot 5 (r - 1) + c, the source fixed in the middle. A piece is
    // named after its start cell; its kind is its pipe. Right when the lava leaves the board at all four orbs.
    [[nodiscard]] static const SwapPuzzle& lava();
};

// What a pick did.
struct SwapPick {
    enum Kind : std::uint8_t { none, mark, giveUp, swap } kind = none;
    int first = 0;   // the marked slot, or the first of the two swapped slots
    int second = 0;  // the second of the two swapped slots
    friend bool operator==(const SwapPick&, const SwapPick&) = default;
};

class SwapBoard {
public:
    explicit SwapBoard(const SwapPuzzle& puzzle);

    // A solved board, a slot out of the board and the fixed slot take no pick.
    SwapPick pick(int slot);
    void reset();  // the start layout, nothing marked
    void solve();  // the owl's layout, nothing marked

    [[nodiscard]] bool solved() const { return puzzle_->right(*this); }
    [[nodiscard]] int pieceIn(int slot) const { return pieceIn_[slot]; }
    [[nodiscard]] int kindIn(int slot) const { return puzzle_->kind[pieceIn_[slot]]; }
    [[nodiscard]] int slotOf(int piece) const;
    [[nodiscard]] int marked() const { return marked_; }  // the first pick's slot, 0 for none
    [[nodiscard]] const SwapPuzzle& puzzle() const { return *puzzle_; }
    friend bool operator==(const SwapBoard& a, const SwapBoard& b) {
        return a.puzzle_ == b.puzzle_ && a.pieceIn_ == b.pieceIn_ && a.marked_ == b.marked_;
    }

private:
    const SwapPuzzle* puzzle_;
    SwapPuzzle::Table pieceIn_{};
    int marked_ = 0;
};

// Where the lava of the pipe board runs: four walks leave the source, up, down, right and left, each along one
// pipe until a cell has no opening towards it or the next cell lies off the board.
struct LavaFlow {
    enum Orb : std::uint8_t { topLeft, topRight, bottomRight, bottomLeft };
    std::array<bool, SwapPuzzle::mostSlots + 1> lit{};  // by cell; the source is always lit
    std::array<bool, 4> orbs{};

    [[nodiscard]] static LavaFlow of(const SwapBoard& pipes);
    [[nodiscard]] bool allOrbs() const { return orbs[0] && orbs[1] && orbs[2] && orbs[3]; }
};

}  // namespace peakhaven
