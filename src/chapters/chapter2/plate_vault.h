#pragma once

// The vault of the study: four plates round the vault plate, each turned 45 degrees a touch, and four keys, each
// turned 90 degrees a tap, to be set in the slots between two plates. A key fits only in its own slot, turned to
// that slot's angle, while both plates beside the slot stand upright; a fitted key locks those plates. The vault
// opens when all four keys are fitted.

#include <array>
#include <cstddef>

#include "engine/geometry.h"

namespace peakhaven {

struct PlateVault {
    enum Key : std::size_t { yellow, green, red, blue };
    static constexpr std::size_t plates = 4;  // 1 top left, 2 top right, 3 bottom left, 4 bottom right
    static constexpr std::size_t keys = 4;
    static constexpr int plateStep = 45;
    static constexpr int keyStep = 90;
    static constexpr double reach = 30;  // how near its slot's centre a key must be let go, on each axis

    struct Slot {
        Point centre;
        int rotation;  // the key's turn that fits
        std::array<int, 2> plates;
    };
    static constexpr std::array<Slot, keys> slots{{
        {{203, 85}, 0, {1, 2}},
        {{280, 159}, 90, {2, 4}},
        {{201, 238}, 180, {3, 4}},
        {{126, 162}, 270, {1, 3}},
    }};

    std::array<int, plates> plate{180, 90, 270, 90};  // degrees, 0 to 315
    std::array<bool, plates> plateLocked{};
    std::array<int, keys> key{};  // degrees, 0 to 270
    std::array<bool, keys> fitted{};

    [[nodiscard]] int rotation(int plateNumber) const { return plate[index(plateNumber)]; }
    [[nodiscard]] bool locked(int plateNumber) const { return plateLocked[index(plateNumber)]; }
    // False for a locked plate, which stays as it is.
    bool turnPlate(int plateNumber);
    void turnKey(Key k) { key[k] = (key[k] + keyStep) % 360; }
    // A key let go with its centre there: fitted and its plates locked, or false.
    bool fit(Key k, Point centre);
    // A key fitted in an earlier visit: in its slot, its plates upright and locked.
    void setFitted(Key k);
    [[nodiscard]] bool open() const;

private:
    static std::size_t index(int plateNumber) { return static_cast<std::size_t>(plateNumber - 1); }
};

}  // namespace peakhaven
