#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation.h"
#include "engine/display.h"

namespace peakhaven {

struct World;

// The colours of the info line.
enum class InfoColor : std::uint8_t { yellow, green, cyan, violet };

// The one line of narration at the top of the screen, and the detail boxes that fill it. Both stand above every
// scene and below the player's tools, and outlive scene changes.
struct InfoText {
    Node line;                       // myText
    std::array<Node, 4> shadow;      // black copies, a unit off in each diagonal
    std::vector<AnimationId> stash;  // the line's own rise and fade, apart from any scene's
    int myRandText = 1;
    std::vector<Node> detailBoxes;
    std::vector<std::string> detailTexts;
};

// The ten refusals of an item that does not belong where it was used, in their order.
extern const std::array<std::string_view, 10> refusals;

void buildInfoText(World& world);

// Shows the English text, translated, in the given colour. "wrong" shows a refusal and empties the hand; an
// empty text empties the line.
void setInfoText(World& world, std::string_view text, InfoColor color = InfoColor::yellow);
// The colour of a number as scenes give it: 0 yellow, 1 green, 2 cyan, anything else violet.
[[nodiscard]] InfoColor infoColorNumber(int number);
// What the line shows now ("" when it has faded), for tests.
[[nodiscard]] std::string infoLine(const World& world);

void addDetailBox(World& world, Area area, std::string text, bool show = false);
void removeDetailBox(World& world);

}  // namespace peakhaven
