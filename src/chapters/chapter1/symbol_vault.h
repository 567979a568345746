#pragma once

// The symbol vault: twelve symbols on the vault door, each switched on and off by a touch. The door opens when
// exactly the five symbols of the combination are lit, whatever was lit and put out on the way.

#include <array>
#include <bitset>
#include <cstddef>

namespace peakhaven {

struct SymbolVault {
    static constexpr int symbols = 12;  // 1 to 8 round the outer ring, 9 to 12 round the inner one
    static constexpr std::array<int, 5> combination{1, 4, 5, 6, 9};

    std::bitset<symbols> lit;

    [[nodiscard]] bool on(int symbol) const { return lit.test(bit(symbol)); }
    void toggle(int symbol) { lit.flip(bit(symbol)); }
    void clear() { lit.reset(); }
    void lightCombination() { lit = opening(); }
    [[nodiscard]] bool open() const { return lit == opening(); }

private:
    static std::size_t bit(int symbol) { return static_cast<std::size_t>(symbol - 1); }
    static std::bitset<symbols> opening() {
        std::bitset<symbols> pattern;
        for (const int symbol : combination) pattern.set(bit(symbol));
        return pattern;
    }
};

}  // namespace peakhaven
