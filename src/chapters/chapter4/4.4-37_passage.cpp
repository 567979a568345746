// The passage between the junction room and the barrel room.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

void build(Room& room) {
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter4/4-37.jpg");
    room.exit({.area = {100, 40, 360, 200}, .to = "4.4-38", .walk = Walk::outdoors, .touch = true});
    const Area back = room.back({.to = "4.4-36", .walk = Walk::outdoors});
    room.hints({
        {scenes(38, 42), Point{280, 160}},
        {scenesUpTo(1'000'000), back},
    });
}

const RoomScene scene{"4.4-37", build};

}  // namespace
}  // namespace peakhaven
