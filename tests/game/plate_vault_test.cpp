// The plate vault's rules: where and when a key fits, what a fitted key locks, and the shortest way to open it.
#include "chapters/chapter2/plate_vault.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace peakhaven {
namespace {

using Key = PlateVault::Key;

TEST(PlateVault, AKeyFitsInItsOwnSlotTurnedRightBetweenUprightPlates) {
    struct Case {
        const char* what;
        std::array<int, 4> plates;
        Key key;
        int turn;
        Point at;
        bool fits;
    };
    // The reach is 30 on each axis separately, so a key 30 off on both still fits although it lies
    // about 42 away. Only the two plates beside the slot must stand at 0; the other two may have
    // any rotation, as in the yellow rows.
    const Case cases[] = {
        {"yellow in its slot", {0, 0, 270, 90}, PlateVault::yellow, 0, {203, 85}, true},
        {"30 off on both axes", {0, 0, 270, 90}, PlateVault::yellow, 0, {233, 55}, true},
        {"31 off on one axis", {0, 0, 270, 90}, PlateVault::yellow, 0, {234, 85}, false},
        {"a plate beside it at 45", {0, 45, 270, 90}, PlateVault::yellow, 0, {203, 85}, false},
        {"turned wrong", {0, 0, 270, 90}, PlateVault::yellow, 90, {203, 85}, false},
        {"in another key's slot", {0, 0, 0, 0}, PlateVault::green, 90, {203, 85}, false},
        {"green, plates 2 and 4", {180, 0, 270, 0}, PlateVault::green, 90, {280, 159}, true},
        {"red, plates 3 and 4", {180, 90, 0, 0}, PlateVault::red, 180, {201, 238}, true},
        {"blue, plates 1 and 3", {0, 90, 0, 90}, PlateVault::blue, 270, {126, 162}, true},
        {"blue with plate 3 at 315", {0, 90, 315, 90}, PlateVault::blue, 270, {126, 162}, false},
    };
    for (const Case& c : cases) {
        PlateVault vault;
        // The state is set directly, so each case starts from its own layout without counting
        // turns.
        vault.plate = c.plates;
        vault.key[c.key] = c.turn;
        EXPECT_EQ(vault.fit(c.key, c.at), c.fits) << c.what;
        EXPECT_EQ(vault.fitted[c.key], c.fits) << c.what;
        for (const int p : PlateVault::slots[c.key].plates) {
            // No other key is fitted in this vault, so whether these plates are locked depends on
            // this one fit.
            EXPECT_EQ(vault.locked(p), c.fits) << c.what << ", plate " << p;
            // A locked plate stays upright; an unlocked one turns on.
            EXPECT_EQ(vault.turnPlate(p), !c.fits) << c.what << ", plate " << p;
        }
    }
}

TEST(PlateVault, PlatesAndKeysComeRoundAfterAWholeTurn) {
    PlateVault vault;
    // Eight steps of 45 degrees make a whole round, which brings plate 1 back to its starting 180.
    for (int turn = 1; turn <= 8; ++turn) vault.turnPlate(1);
    EXPECT_EQ(vault.rotation(1), 180);
    // A key turns by 90 a tap, so blue goes from 0 to 270 in three taps and back to 0 with the
    // fourth.
    for (int tap = 1; tap <= 3; ++tap) vault.turnKey(PlateVault::blue);
    EXPECT_EQ(vault.key[PlateVault::blue], 270);
    vault.turnKey(PlateVault::blue);
    EXPECT_EQ(vault.key[PlateVault::blue], 0);
}

// Eighteen plate turns and six key taps, then the keys fitted in any order: a key needs upright plates only on its
// own two sides, and a fitted key keeps them so.
TEST(PlateVault, OpensAfterEighteenTurnsAndSixTapsWithTheKeysInAnyOrder) {
    std::array<Key, 4> order{PlateVault::yellow, PlateVault::green, PlateVault::red, PlateVault::blue};
    int orders = 0;
    do {
        PlateVault vault;
        // One entry for each plate, with plate p at index p - 1. Plate 1, for example, starts at
        // 180 and needs four turns to come upright.
        const std::array<int, 4> turns{4, 6, 2, 6};
        for (int p = 1; p <= 4; ++p) {
            for (int turn = 0; turn < turns[static_cast<std::size_t>(p - 1)]; ++turn) vault.turnPlate(p);
            EXPECT_EQ(vault.rotation(p), 0);
        }
        EXPECT_EQ(std::accumulate(turns.begin(), turns.end(), 0), 18);
        int taps = 0;
        for (const Key k : order) {
            // The keys' slots ask for 0, 90, 180 and 270, so from 0 they take 0, 1, 2 and 3 taps,
            // six in all.
            while (vault.key[k] != PlateVault::slots[k].rotation) {
                vault.turnKey(k);
                ++taps;
            }
        }
        EXPECT_EQ(taps, 6);
        for (const Key k : order) {
            // Asked before each fit, so three fitted keys must not be enough.
            EXPECT_FALSE(vault.open());
            EXPECT_TRUE(vault.fit(k, PlateVault::slots[k].centre));
        }
        EXPECT_TRUE(vault.open());
        ++orders;
    } while (std::ranges::next_permutation(order).found);
    EXPECT_EQ(orders, 24);
}

TEST(PlateVault, AKeyFittedBeforeSitsInItsSlotWithItsPlatesUprightAndLocked) {
    PlateVault vault;
    // This bypasses the fit test and so must itself bring about what a fit requires: red turned to
    // 180 and its plates 3 and 4 brought to 0.
    vault.setFitted(PlateVault::red);
    EXPECT_EQ(vault.key[PlateVault::red], 180);
    EXPECT_EQ(vault.rotation(3), 0);
    EXPECT_EQ(vault.rotation(4), 0);
    EXPECT_TRUE(vault.locked(3));
    EXPECT_FALSE(vault.locked(1));
    // A key already in its slot cannot be fitted a second time, even exactly at the centre.
    EXPECT_FALSE(vault.fit(PlateVault::red, PlateVault::slots[PlateVault::red].centre));
}

}  // namespace
}  // namespace peakhaven
