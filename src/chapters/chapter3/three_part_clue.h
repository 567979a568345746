#pragma once

// The clue in three parts, found in the yard, in the grove and behind the three pictures. The notepad holds one page
// for the parts found so far, replaced each time another part turns up, whatever the order.

#include <array>
#include <string>
#include <string_view>

#include "chapters/common/room.h"

namespace peakhaven {

struct CluePartsFound {
    bool first = false;   // the yard
    bool second = false;  // the grove
    bool third = false;   // behind the three pictures
};

// The page for the parts found: "clue 3-38-" and a digit for each part, 1 where it is found.
[[nodiscard]] std::string threePartCluePage(CluePartsFound found);

// Every page there can be, in the order they are cleared from the notepad.
inline constexpr std::array<std::string_view, 7> threePartCluePages{
    "clue 3-38-001", "clue 3-38-010", "clue 3-38-100", "clue 3-38-011",
    "clue 3-38-101", "clue 3-38-110", "clue 3-38-111",
};

// Gives the part whose key is `own`, unless it was found before: its key, its step, and the one page for what is
// found now.
void giveCluePart(Room& room, Flag own, const Step& step);
// The same for a part whose step is completed elsewhere (a puzzle's win): its key and the page.
void copyCluePart(Room& room, Flag own);

}  // namespace peakhaven
