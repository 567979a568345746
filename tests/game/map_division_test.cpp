// The map-division rules: the segments where the picture has them, the three accepted divisions as the grids of
// their parts give them, and strokes that draw or erase by the first segment they reach.
#include "chapters/chapter1/map_division.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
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
