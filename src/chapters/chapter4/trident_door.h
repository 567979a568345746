#pragma once

// The rules of the trident door: five tridents under five lightning bolts, one column each. Every piece is raised
// or lowered, and a tap flips it together with its fixed partner. A column touches when its trident is raised and
// its bolt lowered; the door opens when all five touch.

#include <array>
#include <bitset>
#include <cstddef>

namespace peakhaven {

struct TridentDoor {
    static constexpr int pieces = 10;  // 1 to 5 the tridents, 6 to 10 the bolts; piece c and c + 5 share column c
    static constexpr int columns = 5;
    // By piece from 1: the piece a tap on it moves as well. The links run round one chain through all ten.
    static constexpr std::array<int, pieces> partner{10, 8, 6, 9, 7, 4, 1, 3, 5, 2};

    std::bitset<pieces> raised;

    [[nodiscard]] static TridentDoor start();
    [[nodiscard]] static TridentDoor solution();

    [[nodiscard]] static bool isTrident(int piece) { return piece <= columns; }
    [[nodiscard]] static int columnOf(int piece) { return (piece - 1) % columns + 1; }
    [[nodiscard]] static int tridentOf(int column) { return column; }
    [[nodiscard]] static int boltOf(int column) { return column + columns; }
    [[nodiscard]] static int partnerOf(int piece) { return partner[bit(piece)]; }

    [[nodiscard]] bool isRaised(int piece) const { return raised.test(bit(piece)); }
    [[nodiscard]] bool touches(int column) const { return isRaised(tridentOf(column)) && !isRaised(boltOf(column)); }
    [[nodiscard]] bool solved() const;

    void flip(int piece) { raised.flip(bit(piece)); }
    void tap(int piece) {
        flip(piece);
        flip(partnerOf(piece));
    }

    friend bool operator==(const TridentDoor&, const TridentDoor&) = default;

private:
    static std::size_t bit(int piece) { return static_cast<std::size_t>(piece - 1); }
};

}  // namespace peakhaven
