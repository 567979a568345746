#pragma once

// The safe in the wall of rocks: eight rocks that stay pressed in once pressed. Pressed in the order 1 to 8 they
// open the safe. A rock pressed out of turn ends the attempt, and a little later every pressed rock comes out
// again; a rock pressed a second time is only counted, never tested, and spoils the attempt.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace peakhaven {

struct RockSafe {
    static constexpr int rocks = 8;
    static constexpr std::string_view combination = "12345678";

    enum class Press : std::uint8_t { right, wrong, open, counted };

    std::string entry;  // the rock numbers of this attempt
    std::bitset<rocks> lit;

    Press press(int rock) {
        entry += static_cast<char>('0' + rock);
        if (isLit(rock)) return Press::counted;
        lit.set(bit(rock));
        if (!combination.starts_with(entry)) {
            entry.clear();
            return Press::wrong;
        }
        return entry == combination ? Press::open : Press::right;
    }
    // The pressed rocks come out again, some time after a wrong press.
    void release() { lit.reset(); }
    [[nodiscard]] bool isLit(int rock) const { return lit.test(bit(rock)); }

private:
    static std::size_t bit(int rock) { return static_cast<std::size_t>(rock - 1); }
};

}  // namespace peakhaven
