// The side room with seaweed lying on its floor and a barrel in the corner, whose close-up holds the trident.
#include "chapters/common/room.h"
#include "overlay/world.h"

namespace peakhaven {
namespace {

constexpr Flag seaweedOnGround{"4-44_seaweedOnGround", 1};
constexpr Area seaweed{145, 170, 130, 90};
constexpr Area seaweedTouch{140, 190, 120, 70};
constexpr Area barrel{70, 110, 100, 70};

void build(Room& room) {
    room.owns({seaweedOnGround});
    room.resumesHere();
    room.marksMap();
    room.background("images/chapter4/4-44a.jpg");
    room.pickup({.present = seaweedOnGround,
                 .item = "seaweed",
                 .step = {4, 44, "get seaweed"},
                 .picture = "images/chapter4/4-44b.jpg",
                 .area = seaweed,
                 .tapArea = seaweedTouch});
    // The barrel lights the way-back arrow while it is touched, as the arrow itself would.
    room.onTouch(room.area(barrel), [&room](Phase phase, Point at) {
        if (phase == Phase::began) foregroundarrowpressed(room.world(), ArrowStyle::smooth, ArrowDirection::down);
        if (phase == Phase::ended || phase == Phase::cancelled) room.go("4.4-45", Walk::outdoors, at);
    });
    const Area back = room.back({.to = "4.4-43", .walk = Walk::outdoors});
    room.hints({
        {scene(45), Point{120, 140}},
        {scenesBut(44), back},
        {step(44, "get seaweed"), Point{210, 220}},
    });
}

const RoomScene scene{"4.4-44", build};

}  // namespace
}  // namespace peakhaven
