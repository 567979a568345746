#pragma once

// The pieces of chapter 1's two jigsaws: where each lies at the start and where its centre lies in the finished
// picture. Placed, the pieces cover their picture: each piece's picture reaches into its neighbours only by its
// tabs, and past the picture's edge only by its outline.

#include <array>
#include <span>

#include "engine/geometry.h"

namespace peakhaven {

struct JigsawPiece {
    Size size;
    Point start;
    Point target;  // its centre in the finished picture

    [[nodiscard]] constexpr Area placed() const {
        return {target.x - size.width / 2, target.y - size.height / 2, size.width, size.height};
    }
};

struct Jigsaw {
    Area picture;  // the finished picture, where the pieces go
    std::span<const JigsawPiece> pieces;
};

// The picture on the wall of the servants' room, in fifteen pieces piled on the right half.
inline constexpr std::array<JigsawPiece, 15> servantsPieces{{
    {{108, 102}, {250, 200}, {62, 200}},
    {{32, 128}, {300, 120}, {68, 87}},
    {{26, 94}, {420, 60}, {221, 70}},
    {{36, 46}, {380, 140}, {98, 129}},
    {{50, 54}, {330, 190}, {137, 177}},
    {{50, 52}, {410, 180}, {137, 228}},
    {{54, 54}, {290, 230}, {34, 274}},
    {{76, 92}, {350, 50}, {197, 221}},
    {{54, 54}, {250, 50}, {86, 274}},
    {{54, 52}, {360, 230}, {137, 276}},
    {{74, 38}, {400, 110}, {197, 283}},
    {{36, 46}, {270, 130}, {132, 129}},
    {{86, 90}, {350, 50}, {190, 158}},
    {{164, 94}, {250, 50}, {143, 63}},
    {{50, 128}, {439, 220}, {29, 87}},
}};
inline constexpr Jigsaw servantsJigsaw{{7, 23, 226, 278}, servantsPieces};

// The painting of Athena, in eight pieces spread over the right half.
inline constexpr std::array<JigsawPiece, 8> paintingPieces{{
    {{56, 76}, {270, 50}, {73, 76}},
    {{90, 96}, {270, 150}, {130, 134}},
    {{106, 50}, {330, 120}, {151, 66}},
    {{44, 82}, {400, 200}, {66, 153}},
    {{32, 98}, {390, 90}, {188, 138}},
    {{54, 32}, {300, 240}, {113, 186}},
    {{68, 108}, {350, 180}, {170, 234}},
    {{94, 98}, {350, 50}, {91, 241}},
}};
inline constexpr Jigsaw paintingJigsaw{{44, 41, 160, 246}, paintingPieces};

}  // namespace peakhaven
