// The symbol vault's rules: only the five symbols of the combination, and no others, open the door.
#include "chapters/chapter1/symbol_vault.h"

#include <gtest/gtest.h>

#include <vector>

namespace peakhaven {
namespace {

TEST(SymbolVault, TouchesOpenTheDoorOnlyWhenExactlyTheCombinationIsLit) {
    struct Case {
        std::vector<int> touches;
        bool open;
    };
    const Case cases[] = {
        {{}, false},
        {{1, 4, 5, 6, 9}, true},
        {{9, 6, 5, 4, 1}, true},
        {{1, 4, 5, 6}, false},
        {{1, 4, 5, 6, 9, 2}, false},      // a sixth symbol keeps it shut
        {{1, 4, 5, 6, 9, 12, 12}, true},  // until it is put out again
        {{1, 1, 4, 5, 6, 9}, false},      // twice is off
        {{1, 4, 5, 6, 10}, false},        // the other inner symbol
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, false},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 2, 3, 7, 8, 10, 11, 12}, true},
    };
    for (const Case& c : cases) {
        SymbolVault vault;
        for (const int symbol : c.touches) vault.toggle(symbol);
        EXPECT_EQ(vault.open(), c.open) << ::testing::PrintToString(c.touches);
    }
}

TEST(SymbolVault, OneOfAllPatternsOpensAndItIsTheOneTheOwlLights) {
    int opening = 0;
    for (unsigned pattern = 0; pattern < (1U << SymbolVault::symbols); ++pattern) {
        SymbolVault vault;
        for (int symbol = 1; symbol <= SymbolVault::symbols; ++symbol) {
            if ((pattern >> (symbol - 1) & 1U) != 0) vault.toggle(symbol);
        }
        if (vault.open()) ++opening;
    }
    EXPECT_EQ(opening, 1);
    SymbolVault owl;
    owl.toggle(2);
    owl.toggle(1);
    owl.lightCombination();
    EXPECT_TRUE(owl.open());
    owl.clear();
    EXPECT_FALSE(owl.open());
}

}  // namespace
}  // namespace peakhaven
