// The gear train's rules: where a let-go piece snaps, how far a turn of the crank reaches, and the angles it turns.
#include "chapters/chapter2/gear_train.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace peakhaven {
namespace {

using Piece = GearTrain::Piece;

// The reach is a square window, measured on each axis alone with its limit included: tan at (178,
// 135) is 20 off its peg (158, 155) on both axes and still snaps, while 21 off on one axis is too
// far. The handle is let in by a wider window across, centred on x 288 and not on its peg at 325:
// 238 and 338 snap, 237 does not.
TEST(GearTrain, APieceSnapsNearItsPeg) {
    const struct {
        const char* what;
        Piece piece;
        Point at;
        bool snaps;
    } cases[] = {
        {"tan on its peg", GearTrain::tan, {158, 155}, true},
        {"tan 20 off on both axes", GearTrain::tan, {178, 135}, true},
        {"tan 21 off in x", GearTrain::tan, {137, 155}, false},
        {"tan 21 off in y", GearTrain::tan, {158, 176}, false},
        {"purple on its peg", GearTrain::purple, {232, 193}, true},
        {"yellow on the tan peg", GearTrain::yellow, {158, 155}, false},
        {"the handle's left end on its peg", GearTrain::crank, {325, 246}, true},
        {"the handle's middle 50 left of the main gear", GearTrain::crank, {238, 246}, true},
        {"the handle's middle 51 left of the main gear", GearTrain::crank, {237, 246}, false},
        {"the handle's middle 50 right of the main gear", GearTrain::crank, {338, 226}, true},
        {"the handle 21 below", GearTrain::crank, {325, 267}, false},
        {"the handle where it starts", GearTrain::crank, {350, 140}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(GearTrain::snaps(c.piece, c.at), c.snaps) << c.what;
}

// Motion passes along one chain: handle, main gear, purple, tan, yellow, small gear. The first
// piece not set stops all those after it, so tan and yellow stand still without purple even when
// both are on their pegs. The main and small gears are never listed as placed, since they turn
// through their neighbours alone.
TEST(GearTrain, ATurnReachesAsFarAsTheTrainIsSetFromTheMainGear) {
    const struct {
        const char* what;
        std::initializer_list<Piece> placed;
        std::initializer_list<Piece> turning;
        bool complete;
    } cases[] = {
        {"nothing set", {}, {}, false},
        {"the gears without the handle", {GearTrain::purple, GearTrain::tan, GearTrain::yellow}, {}, false},
        {"the handle alone", {GearTrain::crank}, {GearTrain::crank, GearTrain::main}, false},
        {"the handle and purple",
         {GearTrain::crank, GearTrain::purple},
         {GearTrain::crank, GearTrain::main, GearTrain::purple},
         false},
        {"the handle, tan and yellow without purple",
         {GearTrain::crank, GearTrain::tan, GearTrain::yellow},
         {GearTrain::crank, GearTrain::main},
         false},
        {"the handle, purple and yellow without tan",
         {GearTrain::crank, GearTrain::purple, GearTrain::yellow},
         {GearTrain::crank, GearTrain::main, GearTrain::purple},
         false},
        {"the handle, purple and tan",
         {GearTrain::crank, GearTrain::purple, GearTrain::tan},
         {GearTrain::crank, GearTrain::main, GearTrain::purple, GearTrain::tan},
         false},
        {"everything",
         {GearTrain::crank, GearTrain::purple, GearTrain::tan, GearTrain::yellow},
         {GearTrain::crank, GearTrain::main, GearTrain::purple, GearTrain::tan, GearTrain::yellow, GearTrain::small},
         true},
    };
    for (const auto& c : cases) {
        GearTrain train;
        // The flags are set directly, without snaps, so this table depends on the chain rule and
        // not on any position.
        for (const Piece p : c.placed) train.placed[p] = true;
        // Every piece is asked, not just the listed ones, so a piece that turns when it should
        // stand still fails the case too.
        for (std::size_t p = 0; p < GearTrain::pieces; ++p) {
            const bool turning = std::ranges::find(c.turning, static_cast<Piece>(p)) != c.turning.end();
            EXPECT_EQ(train.turns(static_cast<Piece>(p)), turning) << c.what << ", piece " << p;
        }
        EXPECT_EQ(train.complete(), c.complete) << c.what;
    }
}

// A turn adds a fixed signed step to the angle it starts from: 200 for the handle, main gear and
// purple, 390 for tan, yellow and small, with purple and yellow negative. The sum is not brought
// back below 360, so tan goes from 390 to 780, and a second turn carries on in the same direction.
TEST(GearTrain, PurpleAndYellowTurnEverFurtherAnticlockwise) {
    const struct {
        Piece piece;
        double from, to;
    } cases[] = {
        {GearTrain::crank, 0, 200},      {GearTrain::main, 200, 400}, {GearTrain::purple, 0, -200},
        {GearTrain::purple, -200, -400}, {GearTrain::tan, 390, 780},  {GearTrain::yellow, 0, -390},
        {GearTrain::yellow, -390, -780}, {GearTrain::small, 0, 390},
    };
    for (const auto& c : cases) EXPECT_EQ(GearTrain::turned(c.piece, c.from), c.to) << "piece " << c.piece;
}

}  // namespace
}  // namespace peakhaven
