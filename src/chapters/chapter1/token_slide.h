#pragma once

// The token slide board: a centre cell and four outer cells, coloured blue (top), red (right), green (bottom) and
// yellow (left), joined by the outer ring and by two links from the centre to the right and left cells. Four
// tokens of those colours and one gap: a touched token slides along a link into the gap. The board is solved when
// every token sits on its own colour.

#include <array>
#include <cstdint>
#include <optional>

namespace peakhaven {

enum class Token : std::uint8_t { blue, red, green, yellow };

struct TokenBoard {
    static constexpr int cells = 5;  // 1 top, 2 right, 3 bottom, 4 left, 5 centre
    static constexpr int centre = 5;
    static constexpr int tokens = 4;

    std::array<int, tokens> cellOf{};  // by token

    [[nodiscard]] static TokenBoard start();     // blue 2, red 3, green 4, yellow 5: each one cell from home
    [[nodiscard]] static TokenBoard solution();  // blue 1, red 2, green 3, yellow 4
    [[nodiscard]] static constexpr int home(Token token) { return static_cast<int>(token) + 1; }
    [[nodiscard]] static bool linked(int a, int b);

    [[nodiscard]] int empty() const;
    // Where the token may slide now: the gap, when a link leads there.
    [[nodiscard]] std::optional<int> target(Token token) const;
    // Slides the token into the gap; false, changing nothing, when no link leads there.
    bool move(Token token);
    [[nodiscard]] bool solved() const { return *this == solution(); }
    friend bool operator==(const TokenBoard&, const TokenBoard&) = default;
};

}  // namespace peakhaven
