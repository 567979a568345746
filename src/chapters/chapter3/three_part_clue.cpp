/*
 * Records a found clue part once and rewrites the single notepad page from all three flags.
 */
#include "chapters/chapter3/three_part_clue.h"

#include "chapters/chapter3/keys.h"
#include "overlay/notepad.h"

namespace peakhaven {

std::string threePartCluePage(CluePartsFound found) {
    std::string page{"clue 3-38-"};
    for (const bool part : {found.first, found.second, found.third}) page += part ? '1' : '0';
    return page;
}

void giveCluePart(Room& room, Flag own, const Step& step) {
    if (room.is(own)) return;
    room.done(step);
    // Sets the flag itself; setting it here first would make that call return before writing the
    // page.
    copyCluePart(room, own);
}

void copyCluePart(Room& room, Flag own) {
    if (room.is(own)) return;
    // Set before the page is built: second after first gives "clue 3-38-110".
    room.set(own, 1);
    for (const std::string_view page : threePartCluePages) eraseClueFromNotepad(room.world(), page);
    room.clue(threePartCluePage(
        {.first = room.is(firstCluePart), .second = room.is(secondCluePart), .third = room.is(thirdCluePart)}));
}

}  // namespace peakhaven
