// The hub square of the district: left to the yard of the workshop, ahead to the crossroads, right towards the cave.
// A shovel hangs on the fence.
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag shovelOnFence{"3-6_ShovelOnFence", 1};
constexpr Area toYard{0, 0, 140, 240};
constexpr Area toCrossroads{140, 0, 180, 240};
constexpr Area toCave{320, 0, 160, 260};
constexpr Area shovel{365, 190, 66, 120};

void build(Room& room) {
    room.owns({shovelOnFence});
    room.marksMap();
    room.resumesHere();
    room.background("images/chapter3/3-6a.jpg");
    room.exit({.area = toYard, .to = "3.3-7", .walk = Walk::outdoors, .touch = true});
    room.exit({.area = toCrossroads, .to = "3.3-23", .walk = Walk::outdoors, .touch = true});
    room.exit({.area = toCave, .to = "3.3-12", .walk = Walk::outdoors, .touch = true});
    // The shovel is taken when the finger leaves it, with no word said; once gone, the way right lies under it.
    Node hanging = room.picture("images/chapter3/3-6b.jpg", shovel);
    hanging.setVisible(room.is(shovelOnFence));
    room.onTouch(hanging, [&room, hanging](Phase phase, Point) {
        if (phase != Phase::ended && phase != Phase::cancelled) return;
        hanging.hide();
        room.give("shovel");
        room.done({3, 6, "get shovel"});
        room.set(shovelOnFence, 0);
    });
    const Area back = room.back({.to = "3.3-1", .walk = Walk::outdoors});
    room.hints({
        {scenes(7, 11), Point{40, 140}},
        {scenesFrom(23), Point{240, 120}},
        {scenes(12, 22), Point{430, 160}},
        {scenesUpTo(5), back},
        {step(6, "get shovel"), Point{390, 260}},
    });
}

const RoomScene scene{"3.3-6", build};

}  // namespace
}  // namespace peakhaven
