// The ring lock's rules: each ring steps round its own positions, a whole multiple of its step, and the lock opens
// when all four stand at 360 degrees.
#include "chapters/chapter1/ring_lock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace peakhaven {
namespace {

TEST(RingLock, EachRingComesHomeAfterItsOwnTapsAndOvershootingCostsAWholeTurn) {
    struct Case {
        int ring;
        double step;
        double start;
        int tapsHome;
    };
    const Case cases[] = {{1, 45, 315, 1}, {2, 30, 300, 2}, {3, 22.5, 157.5, 9}, {4, 15, 240, 8}};
    for (const Case& c : cases) {
        RingLock lock;
        EXPECT_EQ(RingLock::step(c.ring), c.step) << "ring " << c.ring;
        EXPECT_EQ(lock.angle(c.ring), c.start) << "ring " << c.ring;
        for (int tap = 1; tap <= c.tapsHome; ++tap) {
            const double before = lock.angle(c.ring);
            lock.turn(c.ring);
            EXPECT_EQ(lock.angle(c.ring), before + c.step) << "ring " << c.ring << " tap " << tap;
        }
        EXPECT_EQ(lock.angle(c.ring), 360) << "ring " << c.ring;
        // One tap too many: round to the first step, and a whole turn less one step to come home again.
        lock.turn(c.ring);
        EXPECT_EQ(lock.angle(c.ring), c.step) << "ring " << c.ring;
        const int positions = static_cast<int>(std::lround(360 / c.step));
        for (int tap = 1; tap < positions; ++tap) {
            lock.turn(c.ring);
            EXPECT_GT(lock.angle(c.ring), 0);
            EXPECT_LE(lock.angle(c.ring), 360);
        }
        EXPECT_EQ(lock.angle(c.ring), 360) << "ring " << c.ring;
    }
}

TEST(RingLock, OpensOnlyWithAllFourHome) {
    RingLock lock;
    EXPECT_FALSE(lock.open());
    const int tapsHome[] = {1, 2, 9, 8};
    for (int ring = 1; ring <= RingLock::rings; ++ring) {
        EXPECT_FALSE(lock.open()) << "before ring " << ring;
        for (int tap = 0; tap < tapsHome[ring - 1]; ++tap) lock.turn(ring);
    }
    EXPECT_TRUE(lock.open());
    lock.turn(2);
    EXPECT_FALSE(lock.open());
    lock.turnHome();
    EXPECT_TRUE(lock.open());
}

}  // namespace
}  // namespace peakhaven
