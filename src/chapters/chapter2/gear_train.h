#pragma once

// The gear box beside the hall's right door: a crank handle on a fixed main gear drives, through three loose gears
// set on their pegs, a fixed small gear that works the door. A turn of the crank turns the train as far as it is
// set from the main gear on; with the handle and all three gears in place it reaches the small gear, and the door
// opens.

#include <array>
#include <cstddef>

#include "engine/geometry.h"

namespace peakhaven {

struct GearTrain {
    // In the order the train runs, each meshing with the one before.
    enum Piece : std::size_t { crank, main, purple, tan, yellow, small };
    static constexpr std::size_t pieces = 6;
    static constexpr double gearSnap = 20;  // how near its peg a gear must be let go, on each axis
    static constexpr double crankLength = 74;
    static constexpr double crankSnapAlong = 50, crankSnapAcross = 20;

    std::array<bool, pieces> placed{false, true, false, false, false, true};  // the main and small gears are fixed

    // Where a piece stands once placed: a gear's centre, the handle's left end.
    [[nodiscard]] static Point pegOf(Piece piece);
    // Whether a piece let go there (a gear by its centre, the handle by its left end) goes onto its peg.
    [[nodiscard]] static bool snaps(Piece piece, Point at);
    // Whether a turn of the crank moves the piece: the handle must be on, and every gear between it and the main
    // gear in place.
    [[nodiscard]] bool turns(Piece piece) const;
    [[nodiscard]] bool complete() const;
    // The angle a piece comes to from `angle` at one turn of the crank. The purple and yellow gears only ever take
    // negative angles, each turn further anticlockwise.
    [[nodiscard]] static double turned(Piece piece, double angle);
};

}  // namespace peakhaven
