#pragma once

#include <array>
#include <iosfwd>
#include <string>

#include "engine/engine.h"
#include "game/game.h"

namespace peakhaven::play {

// A node's box as it stands on the screen, in design units.
struct ScreenBox {
    std::array<Point, 4> corners;  // top left, top right, bottom right, bottom left of its own frame
    Point centre;
    double width = 0;  // scaled, not turned
    double height = 0;
};

[[nodiscard]] ScreenBox screenBox(const Display& display, const NodeData& node);

// It has a touch or tap handler and would be offered touches now.
[[nodiscard]] bool takesTouchesNow(const Input& input, const NodeData& node);

// Integers without decimals, others with up to two.
[[nodiscard]] std::string compact(double value);

// The owl's mode as scripts name it: "none" where it has none.
[[nodiscard]] std::string owlMode(const World& world);

// The state of the game: scene, owl, the first open step of the walkthrough, backpack rows, and a line for each
// picture, text and area from bottom to top.
void dump(Game& game, std::ostream& out);

}  // namespace peakhaven::play
