// The chest's lock: three sockets, one for each big gem, filled in any order. With the third gem in, the chest
// opens and the open chest shows a second later.
#include "chapters/chapter2/keys.h"
#include "chapters/common/room.h"

namespace peakhaven {
namespace {

constexpr Flag redGemIn{"2-33_gemInPlace1"};
constexpr Flag greenGemIn{"2-33_gemInPlace2"};
constexpr Flag yellowGemIn{"2-33_gemInPlace3"};
constexpr Area lock{165, 120, 130, 120};
constexpr Area sockets{174, 138, 110, 80};
constexpr Point atTheLock{230, 180};

void build(Room& room) {
    room.owns({redGemIn, greenGemIn, yellowGemIn, gemChestUnlocked});
    room.resumesHere();
    room.background("images/chapter2/2-33a.jpg");
    room.socketLock(
        {.area = lock,
         .sockets = {{redGemIn, {"big red gem"}, {2, 33, "use gem 1"}, "images/chapter2/2-33b.png", sockets},
                     {greenGemIn, {"big green gem"}, {2, 33, "use gem 2"}, "images/chapter2/2-33c.png", sockets},
                     {yellowGemIn, {"big yellow gem"}, {2, 33, "use gem 3"}, "images/chapter2/2-33d.png", sockets}},
         .emptyHand = "The chest is locked.",
         .open = gemChestUnlocked,
         .to = "2.2-33b"});
    const Area back = room.back({.to = "2.2-32"});
    room.hints({
        {scenesBut(33), back},
        {step(33, "use gem 1"), atTheLock, withBackpack},
        {step(33, "use gem 2"), atTheLock, withBackpack},
        {step(33, "use gem 3"), atTheLock, withBackpack},
        // Resumed here once the chest has opened, the key waits behind the way back.
        {step(33, "get key"), back},
    });
}

const RoomScene scene{"2.2-33", build, SceneKind::closeUp};

}  // namespace
}  // namespace peakhaven
