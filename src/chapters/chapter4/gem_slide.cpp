/*
 * Keeps the whole position in one board array, where 0 marks the empty spot. A tap looks that spot
 * up, checks the link and swaps two entries, so a move keeps the same seven numbers. Solving
 * compares colours, not gem numbers.
 */
#include "chapters/chapter4/gem_slide.h"

#include <algorithm>
#include <utility>

namespace peakhaven {

namespace {

// The eleven links, both ways: the outer triangle 1-3-5, the inner triangle 2-4-6, each outer spot to the inner
// spot beside it, and spot 7 in the middle to 4 and 6 only.
constexpr std::array<std::pair<int, int>, 11> links{{
    {1, 3},
    {3, 5},
    {5, 1},
    {2, 4},
    {4, 6},
    {6, 2},
    {1, 2},
    {3, 4},
    {5, 6},
    {7, 4},
    {7, 6},
}};

}  // namespace

GemSlide::Colour GemSlide::colourOf(int gem) {
    switch (gem) {
        case 1:
        case 2:
            return Colour::blue;
        case 3:
        case 4:
            return Colour::red;
        case 5:
        case 6:
            return Colour::green;
        default:
            return Colour::none;
    }
}

GemSlide::Colour GemSlide::goalOf(int spot) {
    switch (spot) {
        case 1:
        case 2:
            return Colour::green;
        case 3:
        case 4:
            return Colour::red;
        case 5:
        case 6:
            return Colour::blue;
        default:
            return Colour::none;
    }
}

bool GemSlide::linked(int from, int to) {
    return std::ranges::any_of(links, [&](const std::pair<int, int>& link) {
        return (link.first == from && link.second == to) || (link.first == to && link.second == from);
    });
}

int GemSlide::spotOf(int gem) const {
    const auto found = std::ranges::find(board, gem);
    return found == board.end() ? 0 : static_cast<int>(found - board.begin()) + 1;
}

// From the start board spot 7 is empty: tapping spot 4 moves gem 6 there and returns 7, while spot
// 1 has no link to 7 and changes nothing.
std::optional<int> GemSlide::tap(int spot) {
    // The range test comes first because gemOn() throws outside 1 to 7.
    if (spot < 1 || spot > spots || gemOn(spot) == 0) return std::nullopt;
    const int empty = spotOf(0);
    if (!linked(spot, empty)) return std::nullopt;
    std::swap(board.at(static_cast<std::size_t>(spot - 1)), board.at(static_cast<std::size_t>(empty - 1)));
    return empty;
}

bool GemSlide::solved() const {
    for (int spot = 1; spot <= spots; ++spot) {
        // The goal none on spot 7 matches gem 0, so the empty spot must end there.
        if (colourOf(gemOn(spot)) != goalOf(spot)) return false;
    }
    return true;
}

}  // namespace peakhaven
