#pragma once

// The blade box of the Armory: seven blades stuck through it, three daggers and four swords, each pushed in or
// pulled out. A tap moves a blade and the one linked to it; the box opens when all seven are in.

#include <array>
#include <bitset>
#include <cstddef>

namespace peakhaven {

struct BladeBox {
    static constexpr int blades = 7;
    // By blade from 1: the blade that a tap on it moves as well. The pair 4 and 5, and the ring 1, 2, 7, 6, 3.
    static constexpr std::array<int, blades> linked{2, 7, 1, 5, 4, 3, 6};

    std::bitset<blades> out;

    [[nodiscard]] static BladeBox start() {
        BladeBox box;
        for (const int blade : {3, 4, 5, 7}) box.out.set(bit(blade));
        return box;
    }
    [[nodiscard]] bool isOut(int blade) const { return out.test(bit(blade)); }
    void tap(int blade) {
        out.flip(bit(blade));
        out.flip(bit(linked[bit(blade)]));
    }
    [[nodiscard]] bool allIn() const { return out.none(); }
    friend bool operator==(const BladeBox&, const BladeBox&) = default;

private:
    static std::size_t bit(int blade) { return static_cast<std::size_t>(blade - 1); }
};

}  // namespace peakhaven
