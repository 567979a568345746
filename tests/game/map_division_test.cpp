// The map-division rules: the segments where the picture has them, the three accepted divisions as the grids of
// their parts give them and as the picture's trees allow them, and strokes that draw or erase by the first segment
// they reach.
#include "chapters/chapter1/map_division.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace peakhaven {
namespace {

double apart(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Where the picture draws the square: u along the columns, v along the rows.
Point onMap(double u, double v) { return {241 + 32 * (u - v), 28 + 32.1 * (u + v)}; }

int segmentAt(Point p) {
    for (int segment = 1; segment <= MapDivision::segments; ++segment) {
        if (apart(MapDivision::middle(segment), p) < 1) return segment;
    }
    return 0;
}

TEST(MapDivision, SegmentsLieWhereThePictureDrawsThem) {
    struct Case {
        int segment;
        Point middle;
    };
    const Case cases[] = {{1, {225, 77}}, {13, {256, 75}}, {12, {258, 238}}, {24, {225, 235}}};
    for (const Case& c : cases) EXPECT_LT(apart(MapDivision::middle(c.segment), c.middle), 2.5) << c.segment;
    // Any two segments lie far enough apart for the finger's reach to tell them apart.
    for (int a = 1; a <= MapDivision::segments; ++a) {
        for (int b = 1; b < a; ++b) {
            EXPECT_GE(apart(MapDivision::middle(a), MapDivision::middle(b)), 29) << a << " and " << b;
        }
    }
}

TEST(MapDivision, TheAcceptedDivisionsAreTheBordersOfTheirParts) {
    // Each letter marks the four fields of one part, rows from the top of the square.
    const char* grids[3][4] = {
        {"PPPQ", "SSPQ", "SRQQ", "SRRR"},
        {"PPPQ", "PQQQ", "SSSR", "SRRR"},
        {"PPPQ", "SPQQ", "SSRQ", "SRRR"},
    };
    for (std::size_t d = 0; d < 3; ++d) {
        std::set<int> borders;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                const char part = grids[d][row][column];
                if (row < 3 && grids[d][row + 1][column] != part)
                    borders.insert(segmentAt(onMap(column + 0.5, row + 1)));
                if (column < 3 && grids[d][row][column + 1] != part) {
                    borders.insert(segmentAt(onMap(column + 1, row + 0.5)));
                }
            }
        }
        const std::set<int> accepted(MapDivision::accepted[d].begin(), MapDivision::accepted[d].end());
        EXPECT_EQ(borders, accepted) << "division " << d;
        MapDivision map;
        map.show(MapDivision::accepted[d]);
        EXPECT_TRUE(map.divided()) << "division " << d;
    }
}

// The four trees that the picture stands on the fields, at (row, column) from the top of the square. Of every way to
// cut the square along its edges into four parts of one shape (turned or mirrored), exactly the accepted divisions
// give each part one tree: so the picture asks for no division the rules refuse, and allows no other.
TEST(MapDivision, TheTreesComeOutEvenInTheAcceptedDivisionsAlone) {
    const std::set<std::pair<int, int>> trees{{0, 1}, {0, 3}, {2, 0}, {3, 1}};
    using Cells = std::vector<std::pair<int, int>>;
    // A part's shape, the same for every turn and mirror of it.
    const auto shape = [](const Cells& part) {
        std::vector<std::pair<int, int>> best;
        for (int turn = 0; turn < 8; ++turn) {
            std::vector<std::pair<int, int>> cells;
            for (auto [r, c] : part) {
                for (int k = 0; k < turn % 4; ++k) std::tie(r, c) = std::pair{c, -r};
                cells.emplace_back(r, turn >= 4 ? -c : c);
            }
            const int top = std::ranges::min(cells).first;
            int left = cells[0].second;
            for (const auto& cell : cells) left = std::min(left, cell.second);
            for (auto& [r, c] : cells) r -= top, c -= left;
            std::ranges::sort(cells);
            if (best.empty() || cells < best) best = cells;
        }
        return best;
    };
    const auto connected = [](const Cells& part) {
        std::set<std::pair<int, int>> left(part.begin(), part.end()), seen{part[0]};
        std::vector<std::pair<int, int>> open{part[0]};
        while (!open.empty()) {
            const auto [r, c] = open.back();
            open.pop_back();
            for (const auto& next : {std::pair{r + 1, c}, {r - 1, c}, {r, c + 1}, {r, c - 1}}) {
                if (left.contains(next) && seen.insert(next).second) open.push_back(next);
            }
        }
        return seen.size() == part.size();
    };
    std::set<std::set<int>> even;
    std::vector<int> partOf(16, -1);
    // Fills the first free field with a new part of it and three free fields after it, in every way.
    const auto cut = [&](const auto& self, int parts) -> void {
        const auto free = std::ranges::find(partOf, -1);
        if (free == partOf.end()) {
            std::vector<Cells> cells(4);
            for (int f = 0; f < 16; ++f) cells[partOf[f]].emplace_back(f / 4, f % 4);
            for (const Cells& part : cells) {
                if (shape(part) != shape(cells[0])) return;
                if (std::ranges::count_if(part, [&](const auto& cell) { return trees.contains(cell); }) != 1) return;
            }
            std::set<int> borders;
            for (int f = 0; f < 16; ++f) {
                const int row = f / 4, column = f % 4;
                if (row < 3 && partOf[f] != partOf[f + 4]) borders.insert(segmentAt(onMap(column + 0.5, row + 1)));
                if (column < 3 && partOf[f] != partOf[f + 1]) borders.insert(segmentAt(onMap(column + 1, row + 0.5)));
            }
            even.insert(borders);
            return;
        }
        const int first = static_cast<int>(free - partOf.begin());
        for (int a = first + 1; a < 16; ++a) {
            for (int b = a + 1; b < 16; ++b) {
                for (int c = b + 1; c < 16; ++c) {
                    if (partOf[a] != -1 || partOf[b] != -1 || partOf[c] != -1) continue;
                    const Cells part{{first / 4, first % 4}, {a / 4, a % 4}, {b / 4, b % 4}, {c / 4, c % 4}};
                    if (!connected(part)) continue;
                    for (const int f : {first, a, b, c}) partOf[f] = parts;
                    self(self, parts + 1);
                    for (const int f : {first, a, b, c}) partOf[f] = -1;
                }
            }
        }
    };
    cut(cut, 0);
    std::set<std::set<int>> accepted;
    for (const auto& division : MapDivision::accepted) accepted.emplace(division.begin(), division.end());
    EXPECT_EQ(even, accepted);
}

TEST(MapDivision, ADivisionIsExactlyItsTwelveSegments) {
    struct Case {
        std::vector<int> shown;
        bool divided;
    };
    const Case cases[] = {
        {{}, false},
        {{1, 3, 5, 8, 10, 12, 16, 17, 18, 19, 20, 21}, true},
        {{1, 2, 3, 5, 8, 10, 12, 16, 17, 18, 19, 20, 21}, false},  // the same parts, and one line too many
        {{1, 3, 5, 8, 10, 12, 16, 17, 18, 19, 20}, false},
        {{2, 3, 5, 6, 7, 8, 10, 11, 14, 18, 19, 23}, true},
        {{1, 5, 6, 7, 8, 12, 14, 17, 18, 19, 20, 23}, true},
        {{1, 5, 6, 7, 8, 12, 14, 17, 18, 19, 20}, false},
    };
    for (const Case& c : cases) {
        MapDivision map;
        for (const int segment : c.shown) map.pass(MapDivision::middle(segment));
        EXPECT_EQ(map.divided(), c.divided) << ::testing::PrintToString(c.shown);
    }
}

TEST(MapDivision, AStrokeDrawsOrErasesByTheFirstSegmentItReaches) {
    constexpr int away = 0;  // a point near no segment
    struct Case {
        std::vector<int> before;
        std::vector<int> stroke;
        std::vector<int> after;
        std::vector<int> changedLast;  // by the stroke's last point
    };
    const Case cases[] = {
        {{}, {1, 2, 4}, {1, 2, 4}, {4}},
        {{3}, {1, 3, 5}, {1, 3, 5}, {5}},             // drawing leaves a shown segment shown
        {{1, 3, 5}, {3, 2, 5}, {1}, {5}},             // erasing leaves a hidden one hidden
        {{1, 3, 5}, {away, 2, 3}, {1, 2, 3, 5}, {}},  // the mode waits for the first segment reached
        {{7}, {away, 7, 8}, {}, {}},
        {{7}, {7, 7}, {}, {}},  // a stroke never undoes its own work
    };
    for (const Case& c : cases) {
        MapDivision map;
        for (const int segment : c.before) map.pass(MapDivision::middle(segment));
        map.endStroke();
        std::vector<int> changed;
        for (const int segment : c.stroke) {
            changed = map.pass(segment == away ? Point{20, 20} : MapDivision::middle(segment));
        }
        std::vector<int> shown;
        for (int segment = 1; segment <= MapDivision::segments; ++segment) {
            if (map.isShown(segment)) shown.push_back(segment);
        }
        EXPECT_EQ(shown, c.after) << ::testing::PrintToString(c.stroke);
        EXPECT_EQ(changed, c.changedLast) << ::testing::PrintToString(c.stroke);
    }
}

TEST(MapDivision, AFingerWithinReachOfASegmentFindsIt) {
    const Point middle = MapDivision::middle(10);
    struct Case {
        Point at;
        bool found;
    };
    const Case cases[] = {{middle, true},
                          {{middle.x + 15, middle.y}, true},
                          {{middle.x, middle.y - 15.5}, false},
                          {{middle.x + 10, middle.y + 11}, true},
                          {{middle.x + 11, middle.y + 11}, false}};
    for (const Case& c : cases) {
        MapDivision map;
        EXPECT_EQ(!map.pass(c.at).empty(), c.found) << c.at.x << "," << c.at.y;
    }
}

}  // namespace
}  // namespace peakhaven
