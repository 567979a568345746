#pragma once

// The gate at the end of chapters 1 to 4: while its lock is unsolved it leads into the lock; the first visit after
// the lock's win plays the opening once; the open gate ends the chapter.

#include <optional>
#include <string_view>

#include "chapters/common/room.h"

namespace peakhaven {

struct Gate {
    int chapter = 1;
    std::string_view lock;  // the lock close-up
    Flag solved;            // the lock's keys
    Flag justSolved;
    std::optional<Flag> medallionInLock;  // the later form shows the medallion lying in the lock
    std::string_view closedPicture;
    std::string_view openPicture;
    Area openPictureArea{0, 0, designWidth, designHeight};
    std::string_view medallionPicture;  // the later form: the medallion in its lock, and the lock during the opening
    std::string_view openingLockPicture;
    Area lockPictureArea;
    std::string_view backTo;
    bool backFinger = true;  // the finger mark where the back arrow is let go
    Area gateArea;
    std::optional<Point> lockHint;  // where the circle goes for the lock's steps, and for the gate's own; by
    std::optional<Point> gateHint;  // default the middle of the gate area
    std::optional<Point> backHint;  // for the steps behind the back arrow; by default the middle of its area
    Millis openingDelay = 1000;
    Millis openingTime = 1000;
    bool olderForm = false;  // chapter 1: taps, a delay, the gate untouchable until it has faded in
};

// Builds the gate room: pictures, back arrow, gate area and hints by the lock's keys.
void gateRoom(Room& room, const Gate& gate);

// Ends the chapter: the last step, the chapter's steps closed, the next music, the play-time report, the
// achievement for a signed-in player, and the next chapter's opening conversation.
void endChapter(Room& room, int chapter, std::optional<Point> fingerAt);

}  // namespace peakhaven
