// The ring of medallion slots: which slot a drop reaches, where a grabbed medallion is lifted to, and how drops,
// takings back and lock checks leave the ring.
#include "chapters/chapter5/medallion_ring.h"

#include <gtest/gtest.h>

#include <vector>

namespace peakhaven {
namespace {

TEST(MedallionRing, TheSlotADropReaches) {
    struct Case {
        const char* name;
        Point centre;
        std::optional<int> slot;
    };
    const std::vector<Case> cases{
        {"on Zeus's snap point", {241, 59}, 1},
        {"20 off on both axes", {261, 79}, 1},
        {"20 off the other way", {221, 39}, 1},
        {"21 off across", {262, 59}, std::nullopt},
        {"21 off down", {241, 80}, std::nullopt},
        {"on Hades's snap point", {170, 89}, 8},
        {"the middle of the ring", {240, 160}, std::nullopt},
        {"a medallion's place on the floor", {430, 60}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(MedallionRing::slotNear(c.centre), c.slot) << c.name;
    for (int n = 1; n <= MedallionRing::count; ++n) {
        EXPECT_EQ(MedallionRing::slotNear(MedallionRing::snaps[static_cast<std::size_t>(n - 1)]), n);
    }
}

TEST(MedallionRing, AGrabbedMedallionIsLiftedLeftOfWhereItLay) {
    struct Case {
        const char* name;
        Point lying, finger;
        Point lifted;
    };
    const std::vector<Case> cases{
        {"the right column", {430, 60}, {432, 63}, {383, 63}},
        {"the left column, kept off the edge", {50, 120}, {52, 118}, {15, 118}},
        {"near the bottom edge", {430, 240}, {430, 312}, {383, 305}},
        {"near the top edge", {430, 60}, {430, 8}, {383, 15}},
        {"between a threshold and its replacement", {60, 60}, {60, 308}, {13, 308}},
    };
    for (const Case& c : cases) {
        const Point lifted = MedallionRing::grabbed(c.lying, c.finger);
        EXPECT_EQ(lifted.x, c.lifted.x) << c.name;
        EXPECT_EQ(lifted.y, c.lifted.y) << c.name;
    }
}

TEST(MedallionRing, DropsTakingsBackAndLocks) {
    using Drop = MedallionRing::Drop;
    MedallionRing ring;
    const Point zeusSlot = MedallionRing::snaps[0];

    // Hera in Zeus's slot stays unlocked and can be taken back; Zeus cannot go in meanwhile.
    EXPECT_EQ(ring.drop(3, zeusSlot), Drop::placed);
    EXPECT_TRUE(ring.lockCheck().empty());
    EXPECT_TRUE(ring.canTakeBack(3));
    std::optional<int> reached;
    EXPECT_EQ(ring.drop(1, zeusSlot, &reached), Drop::taken);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(ring.inSlot(1));
    EXPECT_EQ(ring.drop(1, {100, 300}, &reached), Drop::missed);
    EXPECT_EQ(reached, std::nullopt);
    EXPECT_TRUE(ring.takeBack(3));
    EXPECT_FALSE(ring.takeBack(3));
    EXPECT_FALSE(ring.occupied(1));

    // Zeus taken back before the lock check is not locked by it.
    EXPECT_EQ(ring.drop(1, zeusSlot), Drop::placed);
    EXPECT_TRUE(ring.takeBack(1));
    EXPECT_TRUE(ring.lockCheck().empty());

    // In his own slot he locks, once, and stays.
    EXPECT_EQ(ring.drop(1, zeusSlot), Drop::placed);
    EXPECT_EQ(ring.lockCheck(), std::vector<int>{1});
    EXPECT_TRUE(ring.lockCheck().empty());
    EXPECT_FALSE(ring.takeBack(1));
    EXPECT_TRUE(ring.inSlot(1));

    // Seven right and one wrong is not solved.
    for (int n = 2; n <= 7; ++n) ring.drop(n, MedallionRing::snaps[static_cast<std::size_t>(n - 1)]);
    EXPECT_FALSE(ring.solved());
    ring.drop(8, MedallionRing::snaps[1]);
    EXPECT_EQ(ring.drop(8, MedallionRing::snaps[7]), Drop::placed);
    EXPECT_TRUE(ring.solved());
}

TEST(MedallionRing, TheOwlSetsEveryMedallionRightAndTheCheckLocksTheRest) {
    MedallionRing ring;
    ring.drop(1, MedallionRing::snaps[0]);
    ring.lockCheck();
    ring.drop(2, MedallionRing::snaps[2]);  // Poseidon in Hera's slot
    ring.solve();
    EXPECT_TRUE(ring.solved());
    EXPECT_EQ(ring.lockCheck(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    for (int n = 1; n <= MedallionRing::count; ++n) EXPECT_FALSE(ring.canTakeBack(n)) << n;
}

}  // namespace
}  // namespace peakhaven
