// The street with the picture door. Until its lever picture is put right the door leads into the picture; then it
// stands open on the grinding-wheel room.
#include "chapters/chapter3/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area door{190, 90, 120, 170};

void build(Room& room) {
    room.owns({leverPictureSolved});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter3/3-2a.jpg");
    const bool open = room.is(leverPictureSolved);
    room.picture("images/chapter3/3-2b.jpg", Point{254, 183}, Size{120, 180}).setVisible(open);
    // The key cannot change while the street is shown: the puzzle that writes it is a scene of its own.
    room.exit(
        {.area = door, .to = open ? "3.3-4" : "3.3-3", .walk = open ? Walk::indoors : Walk::outdoors, .touch = true});
    const Area back = room.back({.to = "3.3-1", .walk = Walk::outdoors});
    room.hints({
        {scenes(3, 5), Point{250, 160}},
        {scenesUpTo(2), back},
        {scenesFrom(6), back},
    });
}

const RoomScene scene{"3.3-2", build};

}  // namespace
}  // namespace peakhaven
