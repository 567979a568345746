// The desk room. The desk holds nothing useful; the three pictures above it are a puzzle, shown set right once it
// is solved, and open to look at again either way.
#include "chapters/chapter3/keys.h"

namespace peakhaven {
namespace {

constexpr Area pictures{140, 15, 140, 100};

void build(Room& room) {
    room.owns({deskPicturesSolved});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter3/3-19a.jpg");
    room.picture("images/chapter3/3-19b.jpg", {210, 67}, {120, 90}).setVisible(room.is(deskPicturesSolved));
    room.exit({.area = pictures, .to = "3.3-20", .walk = Walk::outdoors, .touch = true});
    const Area back = room.back({.to = "3.3-17", .walk = Walk::outdoors});
    room.detail({0, 120, 410, 140},
                "You search the desk, through books, scrolls, and drawings, but find nothing useful.");
    room.hints({
        {scene(20), Point{210, 60}},
        {scenesBut(20), back},
    });
}

const RoomScene scene{"3.3-19", build};

}  // namespace
}  // namespace peakhaven
