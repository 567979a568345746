// The room behind the hall's left door. A touch moves its painting aside and shows a wall safe; the safe leads into
// the knight puzzle that keeps the military scroll, until the scroll has been taken.
#include "chapters/chapter2/keys.h"

namespace peakhaven {
namespace {

constexpr Flag paintingMoved{"2-51_paintingMoved"};
constexpr Area painting{230, 60, 120, 100};
constexpr Area safe{250, 60, 90, 90};
constexpr Point safeHint{290, 100};
constexpr Point backHint{260, 300};

void build(Room& room) {
    room.owns({knightsSolved, scrollInSafe, paintingMoved});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-51a.jpg");
    Node moved = room.picture("images/chapter2/2-51b.jpg", {285, 160}, {170, 290});
    Node withScroll = room.picture("images/chapter2/2-51c.jpg", safe);
    Node cover = room.area(painting);
    Node empty = room.picture("images/chapter2/2-51d.jpg", safe);
    const bool opened = room.is(knightsSolved);
    moved.setVisible(room.is(paintingMoved));
    withScroll.setVisible(opened && room.is(scrollInSafe)).setHitTestable(room.is(paintingMoved));
    cover.setHitTestable(!room.is(paintingMoved));
    empty.setVisible(opened && !room.is(scrollInSafe));
    // A two-step cover whose second step lies in an area of its own: the painting moves, the safe below it leads on.
    room.onTap(cover, [&room, moved, withScroll, cover](Point) {
        room.sound("audio/sounds/movePainting.wav");
        moved.show();
        withScroll.setHitTestable(true);
        cover.setHitTestable(false);
        room.set(paintingMoved, 1);
        room.done({2, 51, "move painting"});
    });
    room.onTap(withScroll, [&room](Point at) {
        if (room.is(knightsSolved) && !room.is(scrollInSafe)) {
            room.say("You already picked up the military scroll.", Text::green);
            return;
        }
        room.go("2.2-52", Walk::indoors, at);
    });
    room.back({.to = "2.2-47", .walk = Walk::outdoors});
    room.details({
        {{30, 40, 180, 240}, "There doesn't seem to be anything very useful to you there."},
        {{280, 180, 160, 70}, "A table full of small dishes and things."},
    });
    room.hints({
        {scene(52), safeHint},
        {scenesUpTo(50), backHint},
        {scenesFrom(53), backHint},
        {step(51, "move painting"), safeHint},
    });
}

const RoomScene scene{"2.2-51", build};

}  // namespace
}  // namespace peakhaven
