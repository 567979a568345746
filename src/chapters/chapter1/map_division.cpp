#include "chapters/chapter1/map_division.h"

#include <cmath>

namespace peakhaven {

namespace {

// The segments by where they lie, [k - 1][j - 1]: between rows k and k + 1 in column j, and between columns k and
// k + 1 in row j.
constexpr int betweenRows[3][4] = {{1, 3, 6, 9}, {2, 5, 8, 11}, {4, 7, 10, 12}};
constexpr int betweenColumns[3][4] = {{13, 14, 16, 19}, {15, 17, 20, 22}, {18, 21, 23, 24}};

// The square on the screen: u runs along the columns, v along the rows, from the top corner of the diamond.
Point onScreen(double u, double v) { return {241 + 32 * (u - v), 28 + 32.1 * (u + v)}; }

}  // namespace

Point MapDivision::middle(int segment) {
    for (int k = 1; k <= 3; ++k) {
        for (int j = 1; j <= 4; ++j) {
            if (betweenRows[k - 1][j - 1] == segment) return onScreen(j - 0.5, k);
            if (betweenColumns[k - 1][j - 1] == segment) return onScreen(k, j - 0.5);
        }
    }
    return {};
}

std::vector<int> MapDivision::pass(Point at) {
    std::vector<int> changed;
    for (int segment = 1; segment <= segments; ++segment) {
        const Point m = middle(segment);
        if (std::hypot(at.x - m.x, at.y - m.y) > reach) continue;
        if (stroke == Stroke::undecided) stroke = isShown(segment) ? Stroke::erase : Stroke::draw;
        const bool wanted = stroke == Stroke::draw;
        if (isShown(segment) == wanted) continue;
        shown.set(bit(segment), wanted);
        changed.push_back(segment);
    }
    return changed;
}

void MapDivision::show(const Division& division) {
    shown.reset();
    for (const int segment : division) shown.set(bit(segment));
}

bool MapDivision::divided() const {
    for (const Division& division : accepted) {
        MapDivision drawn;
        drawn.show(division);
        if (drawn.shown == shown) return true;
    }
    return false;
}

}  // namespace peakhaven
