/*
 * Stores only where the tokens are; the gap is found each time as the cell that no token holds. A
 * move is allowed when a link joins the token's cell to that gap.
 */
#include "chapters/chapter1/token_slide.h"

#include <algorithm>
#include <utility>

namespace peakhaven {

namespace {

constexpr std::array<std::pair<int, int>, 6> links{{{1, 2}, {2, 3}, {3, 4}, {4, 1}, {2, 5}, {4, 5}}};

}  // namespace

TokenBoard TokenBoard::start() { return {{2, 3, 4, 5}}; }
TokenBoard TokenBoard::solution() { return {{1, 2, 3, 4}}; }

bool TokenBoard::linked(int a, int b) {
    return std::ranges::any_of(links, [&](const auto& link) {
        return (link.first == a && link.second == b) || (link.first == b && link.second == a);
    });
}

int TokenBoard::empty() const {
    for (int cell = 1; cell <= cells; ++cell) {
        if (std::ranges::find(cellOf, cell) == cellOf.end()) return cell;
    }
    return 0;
}

// From the start the gap is cell 1, linked to 2 and 4, so blue and green may move but red on 3 may
// not.
std::optional<int> TokenBoard::target(Token token) const {
    const int gap = empty();
    if (gap == 0 || !linked(cellOf[static_cast<int>(token)], gap)) return std::nullopt;
    return gap;
}

bool TokenBoard::move(Token token) {
    const std::optional<int> to = target(token);
    if (!to) return false;
    cellOf[static_cast<int>(token)] = *to;
    return true;
}

}  // namespace peakhaven
