/*
 * Tests whether the lever's pull leaves every tile upright, and computes the resting turns that
 * make it so.
 */
#include "chapters/chapter3/lever_picture.h"

namespace peakhaven {

bool LeverPicture::whole() const {
    for (std::size_t tile = 0; tile < tiles; ++tile)
        if (!arrivesUpright(tile)) return false;
    return true;
}

std::array<int, LeverPicture::tiles> LeverPicture::solution() {
    std::array<int, tiles> quarters{};
    // The outer % 4 turns 4 into 0: a pull of 5 needs rest 3, a pull of 4 needs 0.
    for (std::size_t tile = 0; tile < tiles; ++tile) quarters[tile] = (4 - pullQuarters[tile] % 4) % 4;
    return quarters;
}

}  // namespace peakhaven
