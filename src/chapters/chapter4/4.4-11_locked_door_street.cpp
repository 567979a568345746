// The street west of the crossroads: a house whose door the silver red key opens, and the side street to the right.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag doorOpen{"4-11_doorOpen"};
// Lies inside the door's area, which spans x 150 to 230 and y 160 to 300, so move the two
// together.
constexpr Point doorHint{190, 220};

void build(Room& room) {
    room.owns({doorOpen});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter4/4-11a.jpg");
    room.lockedDoor({.area = {150, 160, 80, 140},
                     .open = doorOpen,
                     .item = "silver red key",
                     .step = {4, 11, "use key"},
                     .to = "4.4-14",
                     .openPicture = "images/chapter4/4-11b.jpg"});
    // Reaches the right edge, 400 + 80 = 480; the hint for scenes 17 to 21 points inside it.
    room.exit({.area = {400, 60, 80, 220}, .to = "4.4-17", .walk = Walk::outdoors, .touch = true});
    room.details({
        {{260, 40, 120, 80}, "Those windows are too high to look in."},
        {{260, 160, 70, 80}, "You can't see much through the window."},
        {{0, 160, 120, 80}, "You try to look through the window, but you can't see anything."},
        {{40, 40, 90, 80}, "Those windows are too high to look in."},
    });
    const Area back = room.back({.to = "4.4-10", .walk = Walk::outdoors});
    // Scenes 12 to 16 lie through the door and 17 to 21 along the side street. The row for every
    // scene but 11 matches those too, so it stands below them: a step in scene 15 belongs to the
    // door, not the way back.
    room.hints({
        {scenes(12, 16), doorHint},
        {scenes(17, 21), Point{440, 200}},
        {scenesBut(11), back},
        {step(11, "use key"), doorHint, withBackpack},
    });
}

const RoomScene scene{"4.4-11", build};

}  // namespace
}  // namespace peakhaven
