/*
 * Gives peg positions, drop tests and new angles from the arguments alone, while turns and
 * complete read the placed flags, which nothing here sets.
 */
#include "chapters/chapter2/gear_train.h"

#include <algorithm>
#include <cmath>

namespace peakhaven {

Point GearTrain::pegOf(Piece piece) {
    switch (piece) {
        case crank:
            return {325, 246};
        case main:
            return {325, 247};
        case purple:
            return {232, 193};
        case tan:
            return {158, 155};
        case yellow:
            return {193, 102};
        case small:
            return {220, 43};
    }
    return {};
}

bool GearTrain::snaps(Piece piece, Point at) {
    const Point peg = pegOf(piece);
    // With the peg at x 325 and half the length 37, the handle's left end may be let go from x 238
    // to 338.
    if (piece == crank) {
        // By the middle of its length, along the main gear's width.
        return std::abs(at.x + crankLength / 2 - peg.x) <= crankSnapAlong && std::abs(at.y - peg.y) <= crankSnapAcross;
    }
    return std::abs(at.x - peg.x) <= gearSnap && std::abs(at.y - peg.y) <= gearSnap;
}

bool GearTrain::turns(Piece piece) const {
    if (!placed[crank]) return false;
    const Piece upTo = piece == small ? yellow : piece;
    // Crank and main come before purple, so for them the loop is skipped and the handle alone
    // decides.
    for (std::size_t p = purple; p <= upTo; ++p) {
        if (!placed[p]) return false;
    }
    return true;
}

bool GearTrain::complete() const {
    return std::ranges::all_of(placed, [](bool p) { return p; });
}

double GearTrain::turned(Piece piece, double angle) {
    switch (piece) {
        case crank:
        case main:
            return angle + 200;
        case purple:
            // The absolute value keeps the result negative whatever sign comes in: 0 gives -200,
            // then -400.
            return -200 - std::abs(angle);
        case tan:
        case small:
            return angle + 390;
        case yellow:
            return -390 - std::abs(angle);
    }
    return angle;
}

}  // namespace peakhaven
