// The central square between the lower and the middle city. Ahead lies the middle city, on the left the room with
// the locked door, on the right the room with the stairs and, at the right edge, the mirror room; the vulture
// emblem of Ares is set in the ground in front.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area ahead{115, 0, 190, 240};
constexpr Area left{0, 60, 115, 180};
constexpr Area rightEdge{390, 110, 90, 160};
constexpr Area emblem{80, 240, 140, 90};
constexpr Area rightOfMiddle{305, 60, 85, 180};

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter2/2-13.jpg");
    room.exit({.area = ahead, .to = "2.2-22", .walk = Walk::outdoors});
    room.exit({.area = left, .to = "2.2-14", .walk = Walk::outdoors});
    room.exit({.area = rightEdge, .to = "2.2-19", .walk = Walk::indoors});
    room.exit({.area = emblem, .to = "2.2-0"});
    room.exit({.area = rightOfMiddle, .to = "2.2-17", .walk = Walk::outdoors});
    const Area back = room.back({.to = "2.2-1", .walk = Walk::outdoors});
    // The middle city's rule also serves the whole upper city, whose way leads through it.
    room.hints({
        {scenes(14, 16), Point{80, 160}},
        {scenes(17, 18), Point{350, 160}},
        {scenes(19, 21), Point{440, 180}},
        {scenesFrom(22), Point{220, 160}},
        {scenesUpTo(13), back},
    });
}

const RoomScene scene{"2.2-13", build};

}  // namespace
}  // namespace peakhaven
