// The ring picture's rules: the disc's quarter turns up to upright, the picks of one touch after another, the
// swaps that bring pieces home and lock them, and the picture whole only with everything home.
#include "chapters/chapter2/ring_picture.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

namespace peakhaven {
namespace {

using Pick = RingPicture::Pick;
using Move = RingPicture::Move;

constexpr std::array<Ring, 3> allRings{Ring::inner, Ring::middle, Ring::outer};

int slotsOf(Ring ring) { return RingPicture::slots[RingPicture::index(ring)]; }

TEST(RingPicture, StartsWithTheDiscUpsideDownAndNoPieceHome) {
    const RingPicture picture = RingPicture::start();
    EXPECT_EQ(picture.discAngle(), 180);
    for (const Ring ring : allRings) {
        for (int slot = 1; slot <= slotsOf(ring); ++slot) EXPECT_FALSE(picture.home(ring, slot));
    }
    EXPECT_EQ(picture.pieceIn(Ring::inner, 1), 2);
    EXPECT_EQ(picture.pieceIn(Ring::middle, 5), 8);
    EXPECT_EQ(picture.pieceIn(Ring::outer, 2), 6);
    EXPECT_FALSE(picture.solved());
}

TEST(RingPicture, TheDiscTurnsAQuarterATouchAndStopsUpright) {
    RingPicture picture = RingPicture::start();
    EXPECT_EQ(picture.touchDisc().kind, Move::turn);
    EXPECT_EQ(picture.discAngle(), 270);
    EXPECT_EQ(picture.touchDisc().kind, Move::turn);
    EXPECT_EQ(picture.discAngle(), 0);
    EXPECT_TRUE(picture.discHome());
    EXPECT_EQ(picture.touchDisc().kind, Move::none);
    EXPECT_EQ(picture.discAngle(), 0);
}

// A touch: on the disc, or on a slot of a ring.
struct Touch {
    std::optional<Ring> ring;
    int slot = 0;
};
constexpr Touch disc{};

struct Expected {
    Move::Kind kind;
    std::optional<Pick> dropped;
    std::optional<Pick> pending;
};

struct Case {
    const char* what;
    std::vector<Touch> touches;
    Expected last;  // what the last touch did, and the pick waiting after it
};

TEST(RingPicture, PicksOneTouchAfterAnother) {
    const Pick inner1{Ring::inner, 1}, middle3{Ring::middle, 3};
    const Case cases[] = {
        {"a first pick waits", {{Ring::inner, 1}}, {Move::firstPick, {}, inner1}},
        {"the same slot again takes it back", {{Ring::inner, 1}, {Ring::inner, 1}}, {Move::takeBack, {}, {}}},
        {"another slot of the ring swaps", {{Ring::inner, 1}, {Ring::inner, 3}}, {Move::swap, {}, {}}},
        {"a slot of another ring drops the pick and is a first pick",
         {{Ring::inner, 1}, {Ring::middle, 3}},
         {Move::firstPick, inner1, middle3}},
        {"the disc drops the pick and turns", {{Ring::inner, 1}, disc}, {Move::turn, inner1, {}}},
        {"after a take-back the next touch is a first pick again",
         {{Ring::middle, 3}, {Ring::middle, 3}, {Ring::middle, 3}},
         {Move::firstPick, {}, middle3}},
        {"a home slot does nothing and the pick waits on",
         {{Ring::middle, 1}, {Ring::middle, 2}, {Ring::inner, 1}, {Ring::middle, 1}},
         {Move::none, {}, inner1}},
        {"the disc at home does nothing and the pick waits on",
         {disc, disc, {Ring::inner, 1}, disc},
         {Move::none, {}, inner1}},
        {"a slot out of the ring does nothing", {{Ring::inner, 5}}, {Move::none, {}, {}}},
    };
    for (const Case& c : cases) {
        RingPicture picture = RingPicture::start();
        Move move;
        for (const Touch& touch : c.touches) {
            move = touch.ring ? picture.touchSlot(*touch.ring, touch.slot) : picture.touchDisc();
        }
        EXPECT_EQ(move.kind, c.last.kind) << c.what;
        EXPECT_EQ(move.dropped, c.last.dropped) << c.what;
        EXPECT_EQ(picture.pending(), c.last.pending) << c.what;
    }
}

TEST(RingPicture, ASwapExchangesTheTwoPiecesAndLocksThoseThatCameHome) {
    struct SwapCase {
        Ring ring;
        int first, second;
        std::vector<int> homeAfter;
    };
    const SwapCase cases[] = {
        {Ring::inner, 1, 3, {1}},      // piece 1 came from slot 3
        {Ring::inner, 3, 1, {1}},      // picked the other way round: the same
        {Ring::middle, 5, 8, {5, 8}},  // a couple in each other's slots
        {Ring::outer, 1, 12, {}},      // across the top of the ring
        {Ring::outer, 2, 5, {2}},
    };
    for (const SwapCase& c : cases) {
        RingPicture picture = RingPicture::start();
        const int a = picture.pieceIn(c.ring, c.first), b = picture.pieceIn(c.ring, c.second);
        picture.touchSlot(c.ring, c.first);
        EXPECT_EQ(picture.touchSlot(c.ring, c.second).kind, Move::swap);
        EXPECT_EQ(picture.pieceIn(c.ring, c.first), b);
        EXPECT_EQ(picture.pieceIn(c.ring, c.second), a);
        std::vector<int> home;
        for (int slot = 1; slot <= slotsOf(c.ring); ++slot) {
            if (picture.home(c.ring, slot)) home.push_back(slot);
        }
        EXPECT_EQ(home, c.homeAfter) << c.first << " and " << c.second;
        for (const int slot : home) EXPECT_EQ(picture.touchSlot(c.ring, slot).kind, Move::none);
    }
}

// Each ring put right slot by slot, each swap bringing at least one piece home: the fewest moves, 17 swaps and
// two turns, and the picture whole only after the last.
TEST(RingPicture, SeventeenSwapsAndTwoTurnsMakeThePictureWhole) {
    RingPicture picture = RingPicture::start();
    int swaps = 0;
    for (const Ring ring : allRings) {
        for (int slot = 1; slot <= slotsOf(ring); ++slot) {
            if (picture.home(ring, slot)) continue;
            EXPECT_FALSE(picture.solved());
            picture.touchSlot(ring, slot);
            ASSERT_EQ(picture.touchSlot(ring, picture.slotOf(ring, slot)).kind, Move::swap);
            ++swaps;
        }
    }
    EXPECT_EQ(swaps, 17);
    EXPECT_FALSE(picture.solved());
    picture.touchDisc();
    EXPECT_FALSE(picture.solved());
    picture.touchDisc();
    EXPECT_TRUE(picture.solved());
}

TEST(RingPicture, TheOwlsMovesSetTheBoardAndLeaveAPickWaiting) {
    RingPicture picture = RingPicture::start();
    picture.touchDisc();
    picture.touchSlot(Ring::inner, 1);
    picture.touchSlot(Ring::inner, 3);
    picture.touchSlot(Ring::outer, 4);
    picture.reset();
    EXPECT_EQ(picture.discAngle(), 180);
    EXPECT_FALSE(picture.home(Ring::inner, 1));
    EXPECT_EQ(picture.pending(), (Pick{Ring::outer, 4}));
    // The pick names a slot: the next touch in that ring swaps whatever the reset put there.
    const int there = picture.pieceIn(Ring::outer, 4);
    EXPECT_EQ(picture.touchSlot(Ring::outer, 6).kind, Move::swap);
    EXPECT_EQ(picture.pieceIn(Ring::outer, 6), there);
    picture.solve();
    EXPECT_TRUE(picture.solved());
    EXPECT_EQ(picture, RingPicture::whole());
}

}  // namespace
}  // namespace peakhaven
