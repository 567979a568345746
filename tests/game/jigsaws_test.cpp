// The jigsaws' piece tables: placed, the pieces cover their picture, each reaching past its edge only by its outline
// and into its neighbours only by its tabs, and every piece shows a part of the picture of its own.
#include "chapters/chapter1/jigsaws.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace peakhaven {
namespace {

constexpr double seam = 2;     // neighbours' outlines meet within this
constexpr double outline = 8;  // how far a piece's picture may reach past the picture's edge
constexpr double tab = 30;     // how deep two pieces' pictures may reach into each other
constexpr int ownPart = 100;   // square units a piece shows that no other does

Area grown(Area a, double by) { return {a.left - by, a.top - by, a.width + 2 * by, a.height + 2 * by}; }

bool inside(Area inner, Area outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

struct Case {
    const char* name;
    Jigsaw jigsaw;
    Area pile;  // where the pieces' centres start
};

const Case cases[] = {
    {"servants' room", servantsJigsaw, {250, 40, 189, 190}},
    {"painting", paintingJigsaw, {270, 50, 130, 190}},
};

TEST(Jigsaws, PlacedPiecesCoverThePictureAndStayWithinItsOutline) {
    for (const Case& c : cases) {
        const Area picture = c.jigsaw.picture;
        for (double y = picture.top + 0.5; y < picture.top + picture.height; ++y) {
            for (double x = picture.left + 0.5; x < picture.left + picture.width; ++x) {
                const bool covered = std::ranges::any_of(c.jigsaw.pieces, [&](const JigsawPiece& p) {
                    return grown(p.placed(), seam).contains({x, y});
                });
                ASSERT_TRUE(covered) << c.name << ": " << x << ", " << y << " is left bare";
            }
        }
        for (std::size_t i = 0; i < c.jigsaw.pieces.size(); ++i) {
            EXPECT_TRUE(inside(c.jigsaw.pieces[i].placed(), grown(picture, outline))) << c.name << " piece " << i + 1;
        }
    }
}

TEST(Jigsaws, PiecesOverlapOnlyByTheirTabsAndEachShowsAPartOfItsOwn) {
    for (const Case& c : cases) {
        const auto& pieces = c.jigsaw.pieces;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Area a = pieces[i].placed();
            for (std::size_t j = 0; j < i; ++j) {
                const Area b = pieces[j].placed();
                const double across = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
                const double down = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
                if (across > 0 && down > 0) {
                    EXPECT_LE(std::min(across, down), tab) << c.name << " pieces " << j + 1 << " and " << i + 1;
                }
            }
            int own = 0;
            const Area picture = c.jigsaw.picture;
            for (double y = a.top + 0.5; y < a.top + a.height; ++y) {
                for (double x = a.left + 0.5; x < a.left + a.width; ++x) {
                    if (!picture.contains({x, y})) continue;
                    const bool shared = std::ranges::any_of(pieces, [&](const JigsawPiece& other) {
                        return &other != &pieces[i] && other.placed().contains({x, y});
                    });
                    if (!shared) ++own;
                }
            }
            EXPECT_GE(own, ownPart) << c.name << " piece " << i + 1;
        }
    }
}

TEST(Jigsaws, PiecesStartPiledOnTheRightHalfAndOnScreen) {
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.jigsaw.pieces.size(); ++i) {
            const JigsawPiece& p = c.jigsaw.pieces[i];
            EXPECT_TRUE(c.pile.contains(p.start)) << c.name << " piece " << i + 1;
            const Area at{p.start.x - p.size.width / 2, p.start.y - p.size.height / 2, p.size.width, p.size.height};
            EXPECT_TRUE(inside(at, grown({0, 0, designWidth, designHeight}, outline))) << c.name << " piece " << i + 1;
        }
    }
}

}  // namespace
}  // namespace peakhaven
