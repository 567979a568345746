// The smithy off the locked yard. The tongs lie in its lower left corner, where the home button would stand, so
// the button stays away while the player is here; the bucket of pitch is looked at closer.
#include "chapters/common/room.h"
#include "overlay/foreground.h"

namespace peakhaven {
namespace {

constexpr Flag tongsOnGround{"3-25_tongsOnGround", 1};
constexpr Area bucket{300, 220, 140, 80};
constexpr Area tongs{0, 220, 60, 100};

void build(Room& room) {
    room.owns({tongsOnGround});
    room.marksMap();
    room.resumesHere();
    makeHomeButton(room.world(), false);
    room.background("images/chapter3/3-25a.jpg");
    room.exit({.area = bucket, .to = "3.3-26", .touch = true});
    room.pickup({.present = tongsOnGround,
                 .item = "tongs",
                 .step = {3, 25, "get tongs"},
                 .picture = "images/chapter3/3-25b.jpg",
                 .area = tongs,
                 .found = "You find a pair of tongs."});
    const Area back = room.back({.to = "3.3-24", .walk = Walk::outdoors});
    room.details({
        {{0, 160, 80, 50}, "Just a hammer. You don't need that."},
        {{80, 140, 120, 100}, "Just some swords. You're not sure you need one of those."},
        {{300, 0, 180, 130}, "You're not sure what those are, but they don't look useful."},
    });
    room.hints({
        {scene(26), Point{350, 260}},
        {scenesBut(25), back},
        {step(25, "get tongs"), Point{20, 260}},
    });
}

const RoomScene scene{"3.3-25", build};

}  // namespace
}  // namespace peakhaven
