#pragma once

#include <array>

#include "engine/display.h"

namespace peakhaven {

struct World;

enum class ArrowStyle : std::uint8_t { smooth, sharp };
enum class ArrowDirection : std::uint8_t { up, down, left, right };

// The navigation arrows, the finger mark and the home button: pictures of the overlay that no scene owns. A
// scene shows an arrow here and lays its own touch area over it.
struct Foreground {
    Group group;
    std::array<std::array<Node, 4>, 2> arrows;   // by style, then direction
    std::array<std::array<Node, 4>, 2> pressed;  // the highlighted arrows
    Node finger;
    Node homeButton;
    Node homeButtonPressed;
};

void buildForeground(World& world);

void foregroundarrow(World& world, ArrowStyle style, ArrowDirection direction, Point centre, Size size);
// Hides every arrow and empties the info line.
void clearArrows(World& world);
void foregroundarrowpressed(World& world, ArrowStyle style, ArrowDirection direction);
void fingerPush(World& world, Point at);
void clearFinger(World& world);
void makeHomeButton(World& world, bool show);

}  // namespace peakhaven
