// The corridor behind the layered door, on to the statue room.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Area onward{100, 40, 280, 230};

void build(Room& room) {
    room.resumesHere();
    room.marksMap();
    room.background("images/chapter4/4-28.jpg");
    room.exit({.area = onward, .to = "4.4-29", .walk = Walk::indoors});
    const Area back = room.back({.to = "4.4-26", .walk = Walk::ladder});
    room.hints({
        {scenes(29, 30), Point{200, 160}},
        {scenesUpTo(1'000'000), back},
    });
}

const RoomScene scene{"4.4-28", build};

}  // namespace
}  // namespace peakhaven
